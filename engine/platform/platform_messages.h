#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Behaviour;

// Plug-ins that answer later do so by a message to a named scene object, as
// the phone's bridge does: the object's name, the method and one text. Any
// thread may send; delivery happens on the main thread when the frame loop
// drains its queue (step 5), to every live behaviour of the first live,
// active object of exactly that name that registered the method, in the
// order they registered. A message that finds no such object or method logs
// a warning and is dropped. Every plug-in that answers by message uses this.
struct PlatformMessages {
    using Handler = std::function<void(const std::string& text)>;

    static void Send(std::string objectName, std::string methodName, std::string text);

    // Main thread. The behaviour answers the method from now on; a second
    // registration of the same method replaces the first. Registrations go
    // with the behaviour when it is destroyed.
    static void Register(Behaviour& receiver, std::string methodName, Handler handler);
    static void Unregister(const Behaviour& receiver, std::string_view methodName);

    // Registrations held, those of destroyed behaviours included until the
    // next delivery prunes them.
    static std::size_t RegistrationCount();

private:
    static void Deliver(const std::string& objectName, const std::string& methodName, const std::string& text);
};

}  // namespace engine
