#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace bfn::liveops {

template <typename T>
class IResponseDistributor {
public:
    virtual ~IResponseDistributor() = default;
    virtual void Distribute(const T& response) = 0;
};

template <typename T>
using ResponseDistributorList = std::vector<std::shared_ptr<IResponseDistributor<T>>>;

// Hands each response to the members of the caller's own list, in order:
// members the modules append later take part too. A failing member stops
// the distribution, and its exception goes to the caller.
template <typename T>
class CompositeResponseDistributor final : public IResponseDistributor<T> {
public:
    explicit CompositeResponseDistributor(std::shared_ptr<ResponseDistributorList<T>> requestResponseDistributors)
        : requestResponseDistributors(std::move(requestResponseDistributors)) {}

    void Distribute(const T& response) override {
        for (const auto& distributor : *requestResponseDistributors) distributor->Distribute(response);
    }

private:
    std::shared_ptr<ResponseDistributorList<T>> requestResponseDistributors;
};

}  // namespace bfn::liveops
