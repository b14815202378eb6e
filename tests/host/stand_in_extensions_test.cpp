#include "support/test_run.h"

#include <gtest/gtest.h>

#include <array>

namespace brimlo {
namespace {

struct PhoneCase {
    DeviceKind kind;
    bool hasExtension;
    std::string_view externalFiles;
};

TEST(StandInExtensions, OfferTheServiceExtensionAndTheExternalFolderWhereTheSystemHasThem) {
    for (const PhoneCase& phone :
         {PhoneCase{DeviceKind::Desktop, false, ""},
          PhoneCase{DeviceKind::Android, true, "Android/data/com.torvane.brimlo/files"},
          PhoneCase{DeviceKind::Ios, true, ""}}) {
        TempDir data;
        HeadlessHost host(data.path(), {.kind = phone.kind});
        EXPECT_EQ(host.phone.extensions.createContext("com.zentiq.Plugin", "") != nullptr,
                  phone.hasExtension);
        // An id the phone doesn't know gives null on every kind, even where extensions exist.
        EXPECT_EQ(host.phone.extensions.createContext("com.other.Plugin", ""), nullptr);
        EXPECT_EQ(host.phone.application.externalFilesDirectory(), phone.externalFiles);
    }
}

TEST(StandInExtensions, ReportNothingThroughAContextThatIsGone) {
    TempDir data;
    TestRun run(assetsFolder(), data.path(), {.kind = DeviceKind::Android, .language = "en"});
    std::vector<std::string> heard;
    auto context = run.phone.extensions.createContext("com.zentiq.Plugin", "");
    context->setStatusListener([&](const std::string& code, const std::string&) { heard.push_back(code); });
    const std::array removals{std::string("packagemanager:packageremoved")};
    context->call("addEventListener", removals);
    // Reported while the context still lives and listens; it is gone before the tick, so the
    // listener must not be called.
    run.phone.extensions.reportPackageRemoved("pkg.two");
    context.reset();
    run.tick();
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace brimlo
