#include "crosspromotion/extension/extension_error_event.h"
#include "crosspromotion/extension/zentiq.h"
#include "support/test_run.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

// The device kind decides whether a context can be made: the plain TestRun further down gets none.
const DeviceOptions ANDROID{.kind = DeviceKind::Android, .language = "en"};

// The run must exist before Zentiq::service() is called, because the instance takes its context
// from it.
struct PhoneRun : TestRun {
    PhoneRun() : TestRun(assetsFolder(), dataDir.path(), ANDROID) {}
};

/// What the wrapper's listeners heard.
struct Heard : Owner {
    // Kept as optionals, so an event without a package name would show up as an empty entry and
    // not go unnoticed.
    std::vector<std::optional<std::string>> removed;
    std::vector<std::string> errors;

    // Registers with this object as the owner of both listeners, so it has to stay where it is
    // while they are in use.
    void listenTo(Zentiq& zentiq) {
        zentiq.addEventListener(
            PackageManagerEvent::PACKAGE_REMOVED,
            {this, [this](PackageManagerEvent& event) { removed.push_back(event.packageName); }});
        zentiq.addEventListener(ExtensionErrorEvent::ERROR,
                                {this, [this](ExtensionErrorEvent& event) { errors.push_back(event.text); }});
    }
};

TEST(ZentiqNative, CannotBeMadeWhereThePlatformHasNoContext) {
    TestRun desktop;
    // The second attempt shows that a failed one leaves no half-made instance behind: it must fail
    // in the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            Zentiq::init();
            FAIL() << "made an instance without a context";
        } catch (const ExtensionError& error) {
            EXPECT_STREQ(error.what(), "The native extension context could not be created");
        }
    }
}

TEST(ZentiqNative, KeepsOneInstanceAndMakesANewOneWithANewContextAfterDispose) {
    PhoneRun run;
    Zentiq& first = Zentiq::service();
    EXPECT_EQ(&Zentiq::service(), &first);
    EXPECT_EQ(first.contextId(), "com.zentiq.Plugin");
    Heard oldListener;
    oldListener.listenTo(first);

    first.dispose();
    // Reports are delivered by the tick, so without it the check below would pass for the wrong
    // reason.
    run.phone.extensions.reportPackageRemoved("pkg.two");
    run.tick();
    EXPECT_TRUE(oldListener.removed.empty()) << "the old context still reports";

    Zentiq& second = Zentiq::service();
    Heard newListener;
    newListener.listenTo(second);
    run.phone.extensions.reportPackageRemoved("pkg.two");
    run.tick();
    EXPECT_EQ(newListener.removed, (std::vector<std::optional<std::string>>{"pkg.two"}));
    // Making a new context must not bring the listeners of the disposed instance back to life.
    EXPECT_TRUE(oldListener.removed.empty());
}

TEST(ZentiqNative, RefusesConstructionFromOutsideWithItsOwnMessage) {
    PhoneRun run;
    // The first pass runs without an instance, the second with one; the message is the same for
    // both.
    for (bool instanceExists : {false, true}) {
        if (instanceExists)
            Zentiq::service();
        try {
            Zentiq outside;
            FAIL() << "constructed from outside";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(
                error.what(),
                "The singleton has already been created. Use Zentiq.service to access the functionality");
        }
    }
}

TEST(ZentiqNative, ForwardsItsQueriesToTheExtension) {
    PhoneRun run;
    EXPECT_TRUE(Zentiq::isSupported());
    const Zentiq& zentiq = Zentiq::service();
    EXPECT_EQ(zentiq.version(), "1.1.129");
    EXPECT_EQ(zentiq.nativeVersion(), "1.1.129");
    EXPECT_EQ(zentiq.implementation(), "android");
    EXPECT_EQ(zentiq.uniqueId(), run.phone.application.deviceUniqueId());
    EXPECT_FALSE(zentiq.uniqueId().empty());
    // Unlike the queries above, an unknown kind of id has no answer to fall back on.
    EXPECT_THROW(zentiq.uniqueId("advertising"), ExtensionError) << "a failure passes to the caller";
}

TEST(ZentiqNative, FallsBackToItsDefaultsOnceTheContextIsGone) {
    PhoneRun run;
    // The disposed instance lives on until the handler that disposed of it has returned.
    Zentiq& zentiq = Zentiq::service();
    zentiq.dispose();
    // There must be no tick between the disposal and these calls, or the reference could outlive
    // its object. The two texts have defaults, while the unique id has none and throws.
    EXPECT_EQ(zentiq.nativeVersion(), "0");
    EXPECT_EQ(zentiq.implementation(), "unknown");
    EXPECT_THROW(zentiq.uniqueId(), ExtensionError);
}

TEST(ZentiqNative, AsksTheExtensionForRemovalsOnlyWhenAListenerWantsThem) {
    PhoneRun run;
    Zentiq& zentiq = Zentiq::service();
    Owner owner;
    // A listener for some other event must not make the wrapper call the extension.
    zentiq.addEventListener(Event::COMPLETE, {&owner, [] {}});
    // Nobody has asked for removals yet, so this one is lost and must not turn up in heard.removed
    // later.
    run.phone.extensions.reportPackageRemoved("pkg.early");
    run.tick();
    EXPECT_EQ(std::ranges::count(run.phone.extensions.calls(), "addEventListener"), 0);

    Heard heard;
    heard.listenTo(zentiq);
    run.phone.extensions.reportPackageRemoved("pkg.two");
    run.tick();
    EXPECT_EQ(std::ranges::count(run.phone.extensions.calls(), "addEventListener"), 1);
    EXPECT_EQ(heard.removed, (std::vector<std::optional<std::string>>{"pkg.two"}));
}

TEST(ZentiqNative, TurnsStatusEventsIntoItsOwnEvents) {
    PhoneRun run;
    Heard heard;
    heard.listenTo(Zentiq::service());
    StandInExtensions& extensions = run.phone.extensions;
    extensions.reportStatus("extension:error", "the native part stumbled");
    // Four reports that must be dropped without a log entry: text that is no JSON, a name that is
    // a number, an array in place of an object, and an unknown code with a valid body.
    extensions.reportStatus("packagemanager:packageremoved", "not JSON");
    extensions.reportStatus("packagemanager:packageremoved", R"({"packageName": 7})");
    extensions.reportStatus("packagemanager:packageremoved", R"(["pkg.two"])");
    extensions.reportStatus("something:else", R"({"packageName": "pkg.three"})");
    // The good report comes last, which shows that the bad ones before it do not stop the
    // delivery.
    extensions.reportStatus("packagemanager:packageremoved", R"({"packageName": "pkg.four"})");
    run.tick();
    EXPECT_EQ(heard.errors, std::vector<std::string>{"the native part stumbled"});
    EXPECT_EQ(heard.removed, (std::vector<std::optional<std::string>>{"pkg.four"}));
    EXPECT_TRUE(run.log.errors.empty());
}

} // namespace
} // namespace brimlo
