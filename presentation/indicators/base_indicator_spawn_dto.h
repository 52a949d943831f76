#pragma once

#include <typeindex>
#include <typeinfo>

namespace lexiburst {

// Base of the records that ask for one indicator. IndicatorType names the
// indicator controller class that shows the record: the queue spawns it from
// the pool of that class. A record no controller shows keeps `void`.
struct BaseIndicatorSpawnDto {
    virtual ~BaseIndicatorSpawnDto() = default;

    std::type_index IndicatorType = typeid(void);

protected:
    BaseIndicatorSpawnDto() = default;
    explicit BaseIndicatorSpawnDto(std::type_index indicatorType) : IndicatorType(indicatorType) {}
};

}  // namespace lexiburst
