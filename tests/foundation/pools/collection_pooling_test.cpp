/*
 * Exercises the pools that recycle strings, sets and character arrays, both as local objects and
 * as the shared static ones. Collections are matched by type and come back cleared, while arrays
 * are matched by exact length and come back with their old contents, so a renter of an array has
 * to overwrite it. The first tests leave entries behind in the shared pools on purpose, and a
 * later one expects them gone. The last test hammers the shared pools from several threads and
 * then reads the totals.
 */
#include <atomic>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/pools/char_array_pool_multi.h"
#include "foundation/pools/collection_pooling.h"
#include "foundation/pools/reusable_array_pool.h"
#include "foundation/pools/reusable_collection_pool.h"
#include "foundation/pools/reusable_concurrent_bag_pool.h"

namespace lexiburst {
namespace {

TEST(CollectionPoolingTest, ACollectionComesBackEmptyWithTheRoomItGrew) {
    ReusableCollectionPool<std::vector<std::string>> pool;
    auto words = pool.Rent();
    EXPECT_TRUE(words.empty());
    words.assign(100, "word");
    // The address is noted before the return so that the next rent can be recognised as the same
    // buffer. Moving a vector hands its buffer over, and clearing it keeps the capacity, so the
    // pointer survives the round trip.
    const auto* storage = words.data();
    pool.Return(std::move(words));
    EXPECT_EQ(pool.FreeCount(), 1u);
    auto again = pool.Rent();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.data(), storage);
    EXPECT_EQ(pool.FreeCount(), 0u);

    ReusableConcurrentBagPool<std::unordered_set<char>> bag;
    auto letters = bag.Rent();
    letters.insert('a');
    bag.Return(std::move(letters));
    EXPECT_TRUE(bag.Rent().empty());
}

TEST(CollectionPoolingTest, ArraysMatchByExactLengthAndKeepTheirContents) {
    ReusableArrayPool<char> pool;
    auto fresh = pool.Rent(5);
    EXPECT_EQ(fresh, std::vector<char>(5, '\0'));
    // The letters mark this array, so that a later rent of 5 shows whether it is the same one with
    // its contents untouched.
    fresh.assign({'l', 'e', 't', 't', 'r'});
    auto six = pool.Rent(6);
    pool.Return(std::move(six));
    EXPECT_EQ(pool.Rent(5).size(), 5u);  // never the array of 6
    pool.Return(std::move(fresh));
    EXPECT_EQ(pool.FreeCount(5), 1u);
    // The array of 5 rented a few lines above was a temporary that was never returned, which
    // leaves the marked one as the only free array of this length.
    EXPECT_EQ(pool.Rent(5), (std::vector<char>{'l', 'e', 't', 't', 'r'}));
    EXPECT_EQ(pool.FreeCount(6), 1u);

    auto shared = CharArrayPoolMulti::Rent(3);
    shared[0] = 'x';
    CharArrayPoolMulti::Return(std::move(shared));
    EXPECT_EQ(CharArrayPoolMulti::Rent(3)[0], 'x');

    // Left behind for the next test.
    CharArrayPoolMulti::Return(std::vector<char>(3));
    CollectionPooling::CharArrayPool.Return(std::vector<char>(3));
    CollectionPooling::HashSetIntPool.Return({});
}

TEST(CollectionPoolingTest, TheSharedPoolsStartEmptyInEveryTest) {
    // The reset between tests drops what the test before left.
    EXPECT_EQ(CollectionPooling::HashSetIntPool.FreeCount(), 0u);
    EXPECT_EQ(CollectionPooling::CharArrayPool.FreeCount(3), 0u);
    EXPECT_EQ(CharArrayPoolMulti::FreeCount(3), 0u);
    CollectionPooling::HashSetIntPool.Return(CollectionPooling::HashSetIntPool.Rent());
    EXPECT_EQ(CollectionPooling::HashSetIntPool.FreeCount(), 1u);
}

// The assist search and the leaderboard simulation rent from the shared pools
// on their own threads while the main thread does too. A collection handed to
// two renters at once would show the other's entries.
TEST(CollectionPoolingTest, ThreadsRentAndReturnAtTheSameTime) {
    constexpr int kThreads = 6;
    constexpr int kRounds = 2000;
    std::atomic<int> dirty{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop changes it while the thread runs. The
        // counter may be captured by reference because every thread is joined before it goes out
        // of scope.
        threads.emplace_back([t, &dirty] {
            for (int i = 0; i < kRounds; ++i) {
                auto ints = CollectionPooling::HashSetIntPool.Rent();
                if (!ints.empty()) ++dirty;
                ints.insert({t, i, t * kRounds + i});
                CollectionPooling::HashSetIntPool.Return(std::move(ints));

                auto words = CollectionPooling::ListStringPoolMulti.Rent();
                if (!words.empty()) ++dirty;
                words.push_back("thread" + std::to_string(t));
                CollectionPooling::ListStringPoolMulti.Return(std::move(words));

                // Lengths cycle through 1, 2, 3 and 4, so threads compete for the same few
                // lengths. Starting at 1 also keeps the write to index 0 valid.
                const std::size_t length = 1 + static_cast<std::size_t>(i % 4);
                auto letters = CollectionPooling::CharArrayPool.Rent(length);
                if (letters.size() != length) ++dirty;
                letters[0] = static_cast<char>('a' + t);
                CollectionPooling::CharArrayPool.Return(std::move(letters));

                auto multi = CharArrayPoolMulti::Rent(length);
                if (multi.size() != length) ++dirty;
                CharArrayPoolMulti::Return(std::move(multi));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(dirty.load(), 0);
    // A thread holds at most one set at a time, so six threads never need more than six sets.
    // Every set is returned, so at least one is free at the end.
    EXPECT_LE(CollectionPooling::HashSetIntPool.FreeCount(), static_cast<std::size_t>(kThreads));
    EXPECT_GE(CollectionPooling::HashSetIntPool.FreeCount(), 1u);
}

}  // namespace
}  // namespace lexiburst
