/*
 * Registers fake plug-in classes and drives them through the bridge that looks up classes, creates
 * objects, calls methods and reads fields. Calls travel from a handle to the lambda registered
 * under that name, and the PluginValue it returns is checked against the type the caller asked
 * for, with PluginError raised on a mismatch. Registered classes and the count of open handles are
 * shared by the whole process, so tests register what they need first and some check that the
 * count returns to zero.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/reset_registry.h"
#include "engine/platform/platform_plugins.h"

namespace {

using engine::PlatformPlugins;
using engine::PluginArgs;
using engine::PluginClass;
using engine::PluginError;
using engine::PluginObject;
using engine::PluginValue;

// A fake in the shape of the phone's build-number chain: a static field
// holding an object whose methods hand out further objects.
void RegisterFakes() {
    PluginClass player;
    // The field is backed by a function, so the whole object chain is built when that function
    // runs. It is built from the inside out, because each lambda captures the object it will hand
    // out.
    player.StaticField("currentActivity", [] {
        auto packageInfo = std::make_shared<PluginObject>("android.content.pm.PackageInfo");
        packageInfo->Field("versionCode", PluginValue(std::int32_t{1234}));
        auto packageManager = std::make_shared<PluginObject>("android.content.pm.PackageManager");
        packageManager->Method("getPackageInfo", [packageInfo](const PluginArgs& args) -> PluginValue {
            // The size is tested first, so args[0] is not touched when the list is empty. The
            // first argument must hold a string; the second is required but its value is not
            // looked at.
            if (args.size() != 2 || std::get<std::string>(args[0]) != "com.brightfen.lexiburst") throw PluginError("no package");
            return packageInfo;
        });
        auto activity = std::make_shared<PluginObject>("android.app.Activity");
        activity->Method("getPackageManager", [packageManager](const PluginArgs&) -> PluginValue { return packageManager; });
        return PluginValue(activity);
    });
    PlatformPlugins::RegisterClass("com.example.Player", std::move(player));

    PluginClass counter;
    counter.StaticMethod("twice", [](const PluginArgs& args) -> PluginValue {
        // The argument must be a 64-bit value, because std::get does not convert from another
        // kind: a plain int would throw. With 21 the result is 42.
        return std::int64_t{2} * std::get<std::int64_t>(args.at(0));
    });
    // std::monostate stands for null here, which callers read as an empty optional or an empty
    // handle.
    counter.StaticMethod("nothing", [](const PluginArgs&) -> PluginValue { return std::monostate{}; });
    counter.Constructor([](const PluginArgs& args) {
        // The count lives on the heap and is shared by the lambdas of "next" and "label", so a
        // label shows the latest increment. Each constructor call makes its own count, so counters
        // do not affect one another.
        auto count = std::make_shared<std::int32_t>(std::get<std::int32_t>(args.at(0)));
        auto object = std::make_shared<PluginObject>("com.example.Counter");
        // The increment comes before the read: a counter built with 10 first gives 11. The result
        // is a 32-bit int, which later tests rely on when they ask for a long and expect an error.
        object->Method("next", [count](const PluginArgs&) -> PluginValue { return ++*count; });
        object->Method("label", [count](const PluginArgs& args) -> PluginValue {
            return std::get<std::string>(args.at(0)) + std::to_string(*count);
        });
        object->Field("ready", [] { return PluginValue(true); });
        return object;
    });
    PlatformPlugins::RegisterClass("com.example.Counter", std::move(counter));
}

TEST(PlatformPluginsTest, StaticCallsFieldsAndObjectChainsReachTheRegisteredClass) {
    RegisterFakes();
    {
        auto player = PlatformPlugins::FindClass("com.example.Player");
        auto activity = player.GetStatic<engine::PluginObjectHandle>("currentActivity");
        auto packageManager = activity.Call<engine::PluginObjectHandle>("getPackageManager");
        auto packageInfo = packageManager.Call<engine::PluginObjectHandle>("getPackageInfo", "com.brightfen.lexiburst", 0);
        EXPECT_EQ(packageInfo.Get<std::int32_t>("versionCode"), 1234);
        // The class handle counts as well as the three objects: player, activity, packageManager
        // and packageInfo make four. Two explicit releases leave two, and the end of the block
        // closes those.
        EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 4);
        packageInfo.Release();
        packageManager.Release();
        EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 2);
    }
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0) << "handles release themselves when they go";

    auto counterClass = PlatformPlugins::FindClass("com.example.Counter");
    // The argument is written as std::int64_t because the fake reads exactly that kind.
    EXPECT_EQ(counterClass.CallStatic<std::int64_t>("twice", std::int64_t{21}), 42);
    EXPECT_EQ(counterClass.CallStatic<std::optional<std::string>>("nothing"), std::nullopt);
    EXPECT_FALSE(counterClass.CallStatic<engine::PluginObjectHandle>("nothing")) << "null is an empty handle";
    counterClass.CallStatic("nothing");

    auto counter = PlatformPlugins::NewObject("com.example.Counter", 10);
    EXPECT_EQ(counter.Call<std::int32_t>("next"), 11);
    // "label" appends the count that "next" has just raised from 10 to 11.
    EXPECT_EQ(counter.Call<std::optional<std::string>>("label", "n="), "n=11");
    EXPECT_TRUE(counter.Get<bool>("ready"));
}

TEST(PlatformPluginsTest, MissingPiecesAndWrongKindsRaiseClearErrors) {
    RegisterFakes();
    // The call is kept as a function so that it runs inside the try block below and not while the
    // table is being built.
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[] { PlatformPlugins::FindClass("com.example.Missing"); }, "plug-in class not found: com.example.Missing"},
        {[] { PlatformPlugins::FindClass("com.example.Counter").CallStatic("absent"); },
         "plug-in method not found: com.example.Counter.absent"},
        {[] { PlatformPlugins::FindClass("com.example.Counter").GetStatic<bool>("flag"); },
         "plug-in field not found: com.example.Counter.flag"},
        {[] { PlatformPlugins::NewObject("com.example.Player"); }, "plug-in class has no constructor: com.example.Player"},
        {[] { PlatformPlugins::NewObject("com.example.Counter", 1).Call("absent"); },
         "plug-in method not found: com.example.Counter.absent"},
        {[] { PlatformPlugins::NewObject("com.example.Counter", 1).Get<bool>("absent"); },
         "plug-in field not found: com.example.Counter.absent"},
        {[] { PlatformPlugins::NewObject("com.example.Counter", 1).Call<std::int64_t>("next"); },
         "plug-in method com.example.Counter.next gave int, expected long"},
        {[] { PlatformPlugins::FindClass("com.example.Counter").CallStatic<std::optional<std::string>>("twice", std::int64_t{1}); },
         "plug-in method com.example.Counter.twice gave long, expected string"},
        {[] {
             // The handle is released by hand and then used, so the call must fail by itself
             // although the class is still registered. The message for a class handle names the
             // class, while the one for an object handle does not.
             auto handle = PlatformPlugins::FindClass("com.example.Counter");
             handle.Release();
             handle.CallStatic("nothing");
         },
         "plug-in class handle used after release: com.example.Counter"},
        {[] {
             auto handle = PlatformPlugins::NewObject("com.example.Counter", 1);
             handle.Release();
             handle.Call("next");
         },
         "plug-in object handle used after release"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only when the call returned normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no error, expected: " << c.message;
        } catch (const PluginError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Several cases fail after a class or object handle has been opened; those handles must close
    // while the exception unwinds.
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0) << "failed calls leave no handle open";
}

TEST(PlatformPluginsTest, AMethodLookUpAnswersWithoutCallingAndRefusesNoObject) {
    RegisterFakes();
    auto counter = PlatformPlugins::NewObject("com.example.Counter", 1);
    EXPECT_TRUE(counter.HasMethod("next"));
    EXPECT_FALSE(counter.HasMethod("absent"));
    EXPECT_FALSE(counter.HasMethod("ready")) << "a field is no method";
    // The counter starts at 1, so a first result of 2 proves that HasMethod did not run the
    // method; otherwise this would be 3.
    EXPECT_EQ(counter.Call<std::int32_t>("next"), 2) << "the look-up did not call";

    // A default-made handle refers to no object. Asking it for a method must throw, since
    // answering false would look like an object that merely lacks the method.
    engine::PluginObjectHandle none;
    EXPECT_THROW(none.HasMethod("next"), PluginError);
    counter.Release();
    EXPECT_THROW(counter.HasMethod("next"), PluginError);
}

TEST(PlatformPluginsTest, MethodIdsAreLookedUpOnceAndMissingOnesFailAtTheLookUp) {
    RegisterFakes();
    auto counter = PlatformPlugins::NewObject("com.example.Counter", 1);
    // An id is fetched once and then used for several calls; fetching it must not run the method,
    // as the first result of 2 shows.
    const engine::PluginMethodId next = counter.GetMethodId("next");
    const engine::PluginMethodId label = counter.GetMethodId("label");
    EXPECT_EQ(next.Name(), "next");
    EXPECT_EQ(counter.CallById<std::int32_t>(next), 2) << "the look-up did not call";
    EXPECT_EQ(counter.CallById<std::int32_t>(next), 3);
    // The count stands at 3 after two calls of "next" from 1, so the label "n" becomes "n3".
    EXPECT_EQ(counter.CallById<std::optional<std::string>>(label, "n"), std::optional<std::string>("n3"));
    EXPECT_THROW(counter.GetMethodId("absent"), PluginError);
    EXPECT_THROW(counter.GetMethodId("ready"), PluginError) << "a field is no method";
    EXPECT_THROW(counter.CallById<std::int64_t>(next), PluginError) << "an int read as long";
    // A default-made id was never looked up, so there is no method to call and the bridge must
    // refuse it.
    EXPECT_THROW(counter.CallById(engine::PluginMethodId{}), PluginError);
    // The id was valid a moment ago, but it does not keep the handle usable: the call fails once
    // the handle is released.
    counter.Release();
    EXPECT_THROW(counter.CallById<std::int32_t>(next), PluginError) << "a released handle";
}

TEST(PlatformPluginsTest, LongAndIntArraysCrossTheBridgeBothWays) {
    PluginClass arrays;
    // Gives back its first argument unchanged, so one call shows a value crossing the bridge in
    // both directions.
    arrays.StaticMethod("echo", [](const PluginArgs& args) -> PluginValue { return args.at(0); });
    // Reports the kinds as the callee sees them. A space follows each name, including the last,
    // which is why the expected text ends in one.
    arrays.StaticMethod("kinds", [](const PluginArgs& args) -> PluginValue {
        std::string kinds;
        for (const auto& arg : args) kinds += std::string(engine::PluginValueKindName(arg)) + " ";
        return kinds;
    });
    PlatformPlugins::RegisterClass("com.example.Arrays", std::move(arrays));
    auto handle = PlatformPlugins::FindClass("com.example.Arrays");

    // 2 to the power of 40 does not fit in 32 bits, so a trip through an int anywhere on the way
    // would change the array.
    const engine::PluginLongArray longs{0, 30, 5, std::int64_t{1} << 40};
    const engine::PluginIntArray ints{255, 0, -1};
    EXPECT_EQ(handle.CallStatic<std::optional<std::string>>("kinds", longs, ints, engine::PluginIntArray{}),
              std::optional<std::string>("long[] int[] int[] "));
    EXPECT_EQ(handle.CallStatic<engine::PluginLongArray>("echo", longs), longs);
    EXPECT_EQ(handle.CallStatic<engine::PluginIntArray>("echo", ints), ints);
    // An empty array keeps its kind and comes back as an array; it must not turn into null.
    EXPECT_TRUE(handle.CallStatic<engine::PluginIntArray>("echo", engine::PluginIntArray{}).empty()) << "empty, not absent";
    EXPECT_THROW(handle.CallStatic<engine::PluginIntArray>("echo", longs), PluginError) << "long[] is no int[]";
    EXPECT_THROW(handle.CallStatic<engine::PluginLongArray>("echo", 3), PluginError);
}

TEST(PlatformPluginsTest, FloatsAndDoublesKeepTheirWidthAndRefuseOtherKinds) {
    PluginClass numbers;
    numbers.StaticMethod("echo", [](const PluginArgs& args) -> PluginValue { return args.at(0); });
    PlatformPlugins::RegisterClass("com.example.Numbers", std::move(numbers));
    auto handle = PlatformPlugins::FindClass("com.example.Numbers");

    // Values that a narrowing or widening on the way would change.
    EXPECT_EQ(handle.CallStatic<float>("echo", 0.1f), 0.1f);
    EXPECT_EQ(handle.CallStatic<double>("echo", 0.1), 0.1);
    // 1e300 is far beyond the range of a float, so passing through one would not give it back. 0.1
    // above catches a loss of precision in the same way.
    EXPECT_EQ(handle.CallStatic<double>("echo", 1e300), 1e300);
    EXPECT_EQ(engine::PluginValueKindName(PluginValue(2.5f)), "float");
    EXPECT_EQ(engine::PluginValueKindName(PluginValue(2.5)), "double");

    struct Case {
        const char* name;
        std::function<void()> read;
        const char* gave;
        const char* expected;
    };
    // Wrapping the numbers in PluginValue up front fixes their kinds, so each case differs only in
    // the type it asks for.
    const PluginValue aFloat(2.5f), aDouble(2.5), anInt(std::int32_t{2});
    // Even an int read as a double is refused, although no digits would be lost: the kinds must
    // match exactly.
    const std::vector<Case> cases = {
        {"a float read as a double", [&] { handle.CallStatic<double>("echo", aFloat); }, "float", "double"},
        {"a double read as a float", [&] { handle.CallStatic<float>("echo", aDouble); }, "double", "float"},
        {"a float read as an int", [&] { handle.CallStatic<std::int32_t>("echo", aFloat); }, "float", "int"},
        {"an int read as a float", [&] { handle.CallStatic<float>("echo", anInt); }, "int", "float"},
        {"an int read as a double", [&] { handle.CallStatic<double>("echo", anInt); }, "int", "double"},
        {"a double read as a long", [&] { handle.CallStatic<std::int64_t>("echo", aDouble); }, "double", "long"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const PluginError& e) {
            const std::string text = e.what();
            // Looks for the part of the message that names both kinds, for example "gave float,
            // expected double", and leaves the words around it free.
            EXPECT_NE(text.find(std::string("gave ") + c.gave + ", expected " + c.expected), std::string::npos)
                << c.name << ": " << text;
        }
    }
}

TEST(PlatformPluginsTest, RegistrationsReplaceAndGoAway) {
    PluginClass first;
    first.StaticMethod("which", [](const PluginArgs&) -> PluginValue { return std::string("first"); });
    PluginClass second;
    second.StaticMethod("which", [](const PluginArgs&) -> PluginValue { return std::string("second"); });
    PlatformPlugins::RegisterClass("com.example.Which", std::move(first));
    // Registering a name again is no error: the later class takes the place of the earlier one, so
    // "which" answers "second".
    PlatformPlugins::RegisterClass("com.example.Which", std::move(second));
    EXPECT_EQ(PlatformPlugins::FindClass("com.example.Which").CallStatic<std::optional<std::string>>("which"), "second");
    // One removal is enough after two registrations, so the replaced class does not come back.
    PlatformPlugins::UnregisterClass("com.example.Which");
    EXPECT_FALSE(PlatformPlugins::HasClass("com.example.Which"));
}

TEST(PlatformPluginsTest, AResetForgetsEveryClass) {
    RegisterFakes();
    // Must hold before the reset, or the check after it would also pass when the class had never
    // been registered.
    ASSERT_TRUE(PlatformPlugins::HasClass("com.example.Counter"));
    engine::ResetRegistry::ResetAll();
    EXPECT_FALSE(PlatformPlugins::HasClass("com.example.Counter"));
}

}  // namespace
