/*
 * Checks that a composite distributor hands a response to the members of a shared list, in list
 * order. The recording member keeps what it receives and can be told to throw, which shows how far
 * a response got.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/liveops/core/response_distributor.h"

namespace {

using namespace bfn::liveops;

class RecordingDistributor : public IResponseDistributor<int> {
public:
    explicit RecordingDistributor(bool fails = false) : fails(fails) {}
    void Distribute(const int& response) override {
        // Recorded before the throw, so a failing member still shows that the response reached it.
        received.push_back(response);
        if (fails) throw std::runtime_error("the module refused the answer");
    }
    std::vector<int> received;
    bool fails;
};

TEST(CompositeResponseDistributorTest, AnEmptyListDoesNothing) {
    CompositeResponseDistributor<int> composite(std::make_shared<ResponseDistributorList<int>>());
    EXPECT_NO_THROW(composite.Distribute(1));
}

TEST(CompositeResponseDistributorTest, AMemberAppendedLaterReceivesTheNextResponse) {
    auto list = std::make_shared<ResponseDistributorList<int>>();
    CompositeResponseDistributor<int> composite(list);
    composite.Distribute(1);
    auto late = std::make_shared<RecordingDistributor>();
    // The composite was built when the list was empty. It must keep the shared list and not a
    // copy, or this member would miss response 2.
    list->push_back(late);
    composite.Distribute(2);
    EXPECT_EQ(late->received, std::vector<int>{2});
}

TEST(CompositeResponseDistributorTest, AFailingMemberStopsTheOnesAfterIt) {
    auto first = std::make_shared<RecordingDistributor>();
    auto failing = std::make_shared<RecordingDistributor>(true);
    auto third = std::make_shared<RecordingDistributor>();
    CompositeResponseDistributor<int> composite(
        std::make_shared<ResponseDistributorList<int>>(ResponseDistributorList<int>{first, failing, third}));
    // The exception passes through the composite to its caller. The first member keeps its 7, and
    // the third is never reached.
    EXPECT_THROW(composite.Distribute(7), std::runtime_error);
    EXPECT_EQ(first->received, std::vector<int>{7});
    EXPECT_TRUE(third->received.empty());
}

}  // namespace
