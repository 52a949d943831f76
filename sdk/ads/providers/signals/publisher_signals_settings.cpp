/*
 * Maps the JSON names of the publisher signals block to its members: the outer table leads to one
 * set of signals per network, and the inner one to its server values and client names.
 */
#include "sdk/ads/providers/signals/publisher_signals_settings.h"

namespace bfn {

const engine::JsonFieldTable<Signals>& Signals::JsonFields() {
    static const auto table = engine::MakeJsonFields<Signals>(engine::JsonField("server", &Signals::Server),
                                                              engine::JsonField("client", &Signals::Client));
    return table;
}

const engine::JsonFieldTable<PublisherSignalsSettings>& PublisherSignalsSettings::JsonFields() {
    using T = PublisherSignalsSettings;
    static const auto table =
        engine::MakeJsonFields<T>(engine::JsonField("liftoff", &T::Liftoff), engine::JsonField("inmobi", &T::InMobi));
    return table;
}

}  // namespace bfn
