#include "wordgrid/trie/letter_trie.h"

#include <algorithm>
#include <limits>

namespace lexiburst {

std::optional<LetterTrie> LetterTrie::TryBuild(const TrieNode& root) {
    LetterTrie trie;
    trie._nodes.push_back({None, root.IsEndOfWord ? EndOfWordBit : 0u});
    // Depth first, a node's children placed together when it is expanded:
    // a word's path then mostly runs forward through memory.
    struct Pending {
        const TrieNode* source;
        Node index;
        int depth;
    };
    std::vector<Pending> pending{{&root, 0, 0}};
    std::vector<Pending> children;
    while (!pending.empty()) {
        const Pending at = pending.back();
        pending.pop_back();
        if (at.depth > trie._height) trie._height = at.depth;
        children.clear();
        std::uint32_t mask = 0;
        for (int i = 0; i < at.source->ChildCount(); ++i) {
            TrieNode::Key key = 0;
            const TrieNode* child = nullptr;
            if (!at.source->GetChildAt(i, key, child)) break;
            const unsigned letter = static_cast<unsigned>(key) - u'a';
            if (letter >= Letters) return std::nullopt;
            mask |= 1u << letter;
            children.push_back({child, 0, at.depth + 1});
        }
        if (children.empty()) continue;
        if (trie._nodes.size() + children.size() >= std::numeric_limits<Node>::max()) return std::nullopt;
        const Node first = static_cast<Node>(trie._nodes.size());
        trie._nodes[at.index].firstChild = first;
        trie._nodes[at.index].bits |= mask;
        for (std::size_t i = 0; i < children.size(); ++i) {
            children[i].index = first + static_cast<Node>(i);
            trie._nodes.push_back({None, children[i].source->IsEndOfWord ? EndOfWordBit : 0u});
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
    return trie;
}

}  // namespace lexiburst

namespace lexiburst {
namespace {

constexpr std::uint32_t NoArray = 0xFFFFFFFFu;

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

// Open addressing over ids; the caller says how an id hashes and compares.
class IdTable {
public:
    explicit IdTable(std::size_t expected) {
        std::size_t size = 16;
        while (size < expected * 2) size <<= 1;
        _slots.assign(size, Empty);
    }
    // The id already stored that equals the candidate, else stores fresh
    // (which the caller has just appended) and returns it.
    template <typename Equal>
    std::uint32_t FindOrAdd(std::uint64_t hash, std::uint32_t fresh, const Equal& equal) {
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t slot = Mix(hash) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t id = _slots[slot];
            if (id == Empty) {
                _slots[slot] = fresh;
                return fresh;
            }
            if (equal(id)) return id;
        }
    }

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    std::vector<std::uint32_t> _slots;
};

}  // namespace

std::optional<LetterTrie> LetterTrie::FromSortedWords(const std::vector<std::string_view>& words) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word.empty()) return std::nullopt;
        for (const char c : word) {
            if (c < 'a' || c > 'z') return std::nullopt;
        }
        if (i > 0 && word < words[i - 1]) return std::nullopt;
        units += word.size();
    }
    if (units + 1 >= None) return std::nullopt;
    LetterTrie trie;
    trie._nodes.reserve(std::min<std::size_t>(units + 1, words.size() * 3 + 1));
    trie._nodes.push_back({None, 0u});
    // The words from lo to hi share their first `depth` letters and lead to
    // node; its children are placed side by side when it is reached, so a
    // word's path mostly runs forward through memory, as TryBuild lays it.
    struct Builder {
        LetterTrie& trie;
        const std::vector<std::string_view>& words;
        void Build(Node node, std::size_t lo, std::size_t hi, std::size_t depth) {
            while (lo < hi && words[lo].size() == depth) {
                trie._nodes[node].bits |= EndOfWordBit;
                ++lo;
            }
            if (lo == hi) return;
            trie._height = std::max(trie._height, static_cast<int>(depth) + 1);
            std::size_t bounds[Letters + 1];
            int groups = 0;
            std::uint32_t mask = 0;
            for (std::size_t i = lo; i < hi; ++i) {
                const unsigned letter = static_cast<unsigned char>(words[i][depth]) - 'a';
                if (!(mask & (1u << letter))) {
                    mask |= 1u << letter;
                    bounds[groups++] = i;
                }
            }
            bounds[groups] = hi;
            const Node first = static_cast<Node>(trie._nodes.size());
            trie._nodes[node].firstChild = first;
            trie._nodes[node].bits |= mask;
            for (int g = 0; g < groups; ++g) trie._nodes.push_back({None, 0u});
            for (int g = 0; g < groups; ++g) Build(first + static_cast<Node>(g), bounds[g], bounds[g + 1], depth + 1);
        }
    };
    Builder{trie, words}.Build(0, 0, words.size(), 0);
    trie._nodes.shrink_to_fit();
    return trie;
}

LetterTrie LetterTrie::Minimized() const {
    // Bottom up: a node's children always come after it, so walking the
    // nodes backwards meets every child before its parent. Two nodes are the
    // same when their bits and their (already shared) child arrays are.
    const std::size_t count = _nodes.size();
    struct Shared {
        std::uint32_t bits;
        std::uint32_t array;
    };
    std::vector<Shared> shared;
    std::vector<std::uint32_t> canon(count);
    std::vector<std::uint32_t> arrayItems;
    std::vector<std::uint32_t> arrayStarts{0};
    IdTable nodes(count / 2 + 16);
    IdTable arrays(count / 4 + 16);
    for (std::size_t i = count; i-- > 0;) {
        const Packed& at = _nodes[i];
        std::uint32_t array = NoArray;
        const Node children = CountBits(at.bits & LetterMask);
        if (children > 0) {
            std::uint64_t hash = children;
            const std::size_t start = arrayItems.size();
            for (Node k = 0; k < children; ++k) {
                const std::uint32_t item = canon[at.firstChild + k];
                arrayItems.push_back(item);
                hash = Mix(hash * 31 + item);
            }
            const auto fresh = static_cast<std::uint32_t>(arrayStarts.size() - 1);
            array = arrays.FindOrAdd(hash, fresh, [&](std::uint32_t id) {
                const std::size_t length = arrayStarts[id + 1] - arrayStarts[id];
                return length == children &&
                       std::equal(arrayItems.begin() + static_cast<std::ptrdiff_t>(arrayStarts[id]),
                                  arrayItems.begin() + static_cast<std::ptrdiff_t>(arrayStarts[id] + length),
                                  arrayItems.begin() + static_cast<std::ptrdiff_t>(start));
            });
            if (array == fresh) {
                arrayStarts.push_back(static_cast<std::uint32_t>(arrayItems.size()));
            } else {
                arrayItems.resize(start);
            }
        }
        const auto fresh = static_cast<std::uint32_t>(shared.size());
        shared.push_back({at.bits, array});
        const std::uint64_t key = (static_cast<std::uint64_t>(at.bits) << 32) | array;
        canon[i] = nodes.FindOrAdd(key, fresh, [&](std::uint32_t id) {
            return shared[id].bits == at.bits && shared[id].array == array;
        });
        if (canon[i] != fresh) shared.pop_back();
    }

    // Laid out again breadth first from the root, each shared array once:
    // the nodes near the root, which every search reads over and over, then
    // sit together in a few dozen kilobytes that stay in the cache, rather
    // than spread through the whole graph between the deep nodes below them.
    LetterTrie out;
    out._height = _height;
    out._nodes.reserve(arrayItems.size() + 1);
    std::vector<Node> placed(arrayStarts.size() - 1, None);
    std::vector<std::uint32_t> queue;
    queue.reserve(arrayStarts.size() - 1);
    const auto place = [&](std::uint32_t array) {
        if (placed[array] != None) return placed[array];
        placed[array] = static_cast<Node>(out._nodes.size());
        for (std::uint32_t k = arrayStarts[array]; k < arrayStarts[array + 1]; ++k)
            out._nodes.push_back({None, shared[arrayItems[k]].bits});
        queue.push_back(array);
        return placed[array];
    };
    const Shared& root = shared[canon[0]];
    out._nodes.push_back({None, root.bits});
    if (root.array != NoArray) out._nodes[0].firstChild = place(root.array);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::uint32_t array = queue[next];
        const Node first = placed[array];
        for (std::uint32_t k = arrayStarts[array]; k < arrayStarts[array + 1]; ++k) {
            const std::uint32_t below = shared[arrayItems[k]].array;
            if (below != NoArray) out._nodes[first + (k - arrayStarts[array])].firstChild = place(below);
        }
    }
    out._nodes.shrink_to_fit();
    return out;
}

}  // namespace lexiburst
