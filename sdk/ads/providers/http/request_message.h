#pragma once

namespace bfn::ads::http {

// What every request body of the ads services derives from. It adds no
// member: it only marks a record as something the ads client may send.
struct RequestMessage {};

}  // namespace bfn::ads::http
