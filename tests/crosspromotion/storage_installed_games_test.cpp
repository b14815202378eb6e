/*
 * Checks how StorageInstalledGames gathers a comma-separated list of game keys from several
 * places, adds its own key and saves the result back. The constructor already does this, so the
 * tests seed files, local store or app group first and then look at the registry and at each
 * place. Which places are read or written depends on the device kind, the app group and the read
 * and write rights that RegistryRun derives from consent texts. Rights changed later reach the
 * registry only through loadStorageRights.
 */
#include "crosspromotion/storage_installed_games.h"
#include "privacy/advert_consent.h"
#include "privacy/app_group.h"
#include "privacy/privacy_clips.h"
#include "privacy/privacy_policy.h"
#include "runtime/services/stores.h"
#include "runtime/timeline/library.h"
#include "support/test_run.h"
#include "webgame/services/length_prefixed_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brimlo {
namespace {

constexpr std::string_view LIST_FILE = "torvane/installedList/installedGames.str";
// Appears in the documents folder on Android when both rights are given. The tests use its absence
// to show that the registry did not even try that folder.
constexpr std::string_view PROBE_FILE = "torvane/installedList/support.tss";
constexpr std::string_view LOCAL_STORE = "torvane/installedList";
constexpr std::string_view OWN_KEY = "own";

/// The publisher's legitimate interests that the user's consent left: purpose 3 gives the write right,
/// purpose 4 the read right, and purpose 1 the storage both need.
namespace interests {
// The digit at position n stands for purpose n: "1011" gives 1, 3 and 4, while "1010" leaves out 4
// and with it the right to read.
constexpr std::string_view BOTH = "1011";
constexpr std::string_view WRITE_ONLY = "1010";
constexpr std::string_view READ_ONLY = "1001";
constexpr std::string_view NONE = "0";
} // namespace interests

/// A grown-up in the EU, on a phone of `kind`, whose consent left the rights that `interests` give.
struct RegistryRun : TestRun {
    // The stored answers, the shared texts and the rights are put in place before the two init
    // calls, so that the consent starts from them.
    RegistryRun(DeviceKind kind, std::string_view rights)
        : TestRun(assetsFolder(), dataDir.path(), {.kind = kind, .language = "en"}) {
        bindPrivacyClips(runtime.library());
        runtime.stores().open("zenEU").data() = {
            {"level", Json::array({Json::array({"int_agree", {{"int", 1}}})})},
            {"defaultSettingsData",
             "onStart:' str_country=str_EU; int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; '"}};
        phone.application.useSharedDefaults();
        // No publisher consent at all, so the rights come from the legitimate interests alone.
        phone.application.setSharedText("IABTCF_PublisherConsent", "0");
        grant(rights);
        PrivacyPolicy::INS().init(runtime.stage(), 1280, 768);
        AdvertConsent::init();
    }

    // Within the constructor setting the text is enough, because init follows. Later the existing
    // consent object has to load the settings again, and a registry still needs its own
    // loadStorageRights after that.
    void grant(std::string_view rights) {
        phone.application.setSharedText("IABTCF_PublisherLegitimateInterests", rights);
        if (AdvertConsent::exists())
            AdvertConsent::instance().loadTFCSettings();
    }

    // An ASSERT in a helper leaves only the helper. The test is marked as failed but runs on.
    void store(Folder folder, std::string_view text) {
        ASSERT_TRUE(writeLengthPrefixedText(files, folder, LIST_FILE, text));
    }
    // Keeps a missing file, nullopt, apart from one that holds an empty list.
    std::optional<std::string> stored(Folder folder) const {
        if (!files.exists(folder, LIST_FILE))
            return std::nullopt;
        return readLengthPrefixedText(files, folder, LIST_FILE);
    }
    // Returns a reference so that tests can seed the list through it. The access itself creates a
    // missing entry, so absence must be checked with localListSaved.
    Json& localList() { return runtime.stores().open(std::string(LOCAL_STORE)).data()["list"]; }
    bool localListSaved() { return runtime.stores().open(std::string(LOCAL_STORE)).data().contains("list"); }
};

// Splits and sorts, so that tests need not fix the order of a merge: "ddd,abc" gives abc, ddd.
// Duplicates are kept, so a key merged twice fails the comparison. One trailing comma adds
// nothing, but an empty entry further in would show up as an empty key.
std::vector<std::string> keysOf(std::string_view list) {
    std::vector<std::string> keys;
    for (std::size_t start = 0; start < list.size();) {
        // Without a further comma find gives npos, which min turns into the end of the list.
        const std::size_t end = std::min(list.find(',', start), list.size());
        keys.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    std::ranges::sort(keys);
    return keys;
}

using Keys = std::vector<std::string>;

// The four places overlap in aaa and bbb, and each key must appear once. Neither x1 nor the empty
// entry after the trailing comma of the user folder's list may survive the merge.
TEST(StorageInstalledGames, MergesEveryPlaceAndSavesTheOwnKeyToEach) {
    RegistryRun run(DeviceKind::Android, interests::BOTH);
    run.store(Folder::Storage, "aaa,bbb");
    run.store(Folder::Documents, "bbb,ccc,x1");
    run.store(Folder::User, "ddd,abc,");
    run.localList() = "eee,aaa";

    const StorageInstalledGames registry{std::string(OWN_KEY)};
    EXPECT_TRUE(registry.enabledWrite());
    EXPECT_TRUE(registry.enabledRead());
    const std::string list = registry.istalledGames();
    EXPECT_EQ(keysOf(list), (Keys{"aaa", "abc", "bbb", "ccc", "ddd", "eee", "own"}));
    // Compares the text itself, order included: every place gets the same list, not just the same
    // keys.
    for (Folder folder : {Folder::Storage, Folder::Documents, Folder::User})
        EXPECT_EQ(run.stored(folder), list);
    EXPECT_EQ(run.localList(), list);
    EXPECT_TRUE(run.files.exists(Folder::Documents, PROBE_FILE));
}

TEST(StorageInstalledGames, WritesNothingWhenTheOwnKeyIsListedAlready) {
    RegistryRun run(DeviceKind::Android, interests::BOTH);
    run.store(Folder::Storage, "aaa,own");

    const StorageInstalledGames registry{std::string(OWN_KEY)};
    EXPECT_EQ(keysOf(registry.istalledGames()), (Keys{"aaa", "own"}));
    // The documents and local lists did not exist before, so a needless save would create them.
    EXPECT_EQ(run.stored(Folder::Documents), std::nullopt);
    EXPECT_FALSE(run.localListSaved());
}

TEST(StorageInstalledGames, WithTheReadRightOnlyLoadsTheListButNeitherAddsNorSaves) {
    RegistryRun run(DeviceKind::Android, interests::READ_ONLY);
    run.store(Folder::Storage, "aaa,bbb");

    StorageInstalledGames registry{std::string(OWN_KEY)};
    EXPECT_FALSE(registry.enabledWrite());
    EXPECT_EQ(keysOf(registry.istalledGames()), (Keys{"aaa", "bbb"}));
    // Without the write right the removal must change neither the list in memory nor the file.
    registry.installedGamesRemoveThis("aaa");
    EXPECT_EQ(keysOf(registry.istalledGames()), (Keys{"aaa", "bbb"}));
    EXPECT_EQ(run.stored(Folder::Storage), "aaa,bbb");
    EXPECT_FALSE(run.files.exists(Folder::Documents, PROBE_FILE)) << "the probe needs the write right";
    EXPECT_FALSE(run.localListSaved());
}

TEST(StorageInstalledGames, WithoutAnyRightTouchesNothingAndListsNothing) {
    RegistryRun run(DeviceKind::Android, interests::NONE);
    run.store(Folder::Storage, "aaa");

    const StorageInstalledGames registry{std::string(OWN_KEY)};
    EXPECT_EQ(registry.istalledGames(), "");
    EXPECT_EQ(run.stored(Folder::Storage), "aaa");
    EXPECT_FALSE(run.files.exists(Folder::Documents, PROBE_FILE));
    EXPECT_FALSE(run.localListSaved());
}

// Without the read right nothing was read, so a save would replace the other apps' shared list with this
// app's key alone.
TEST(StorageInstalledGames, WithTheWriteRightOnlyKeepsOutOfThePlacesItShares) {
    RegistryRun run(DeviceKind::Android, interests::WRITE_ONLY);
    run.store(Folder::Documents, "aaa,bbb");
    run.store(Folder::User, "aaa,bbb");

    const StorageInstalledGames registry{std::string(OWN_KEY)};
    EXPECT_EQ(registry.istalledGames(), "own");
    // The storage folder and the local store still take the key. Only the documents and user
    // folders, which other apps use too, are left as they were.
    EXPECT_EQ(run.stored(Folder::Storage), "own");
    EXPECT_EQ(run.localList(), "own");
    EXPECT_EQ(run.stored(Folder::Documents), "aaa,bbb");
    EXPECT_EQ(run.stored(Folder::User), "aaa,bbb");
}

TEST(StorageInstalledGames, ReadsTheSharedListOnceTheReadRightComesAndOnlyThenWritesIt) {
    RegistryRun run(DeviceKind::Android, interests::WRITE_ONLY);
    run.store(Folder::Documents, "aaa,bbb");
    StorageInstalledGames registry{std::string(OWN_KEY)};

    // Changes the consent alone. The registry built above goes on with its old rights until the
    // next call.
    run.grant(interests::BOTH);
    registry.loadStorageRights();
    EXPECT_TRUE(registry.enabledRead());
    EXPECT_EQ(keysOf(registry.istalledGames()), (Keys{"aaa", "bbb", "own"}));

    // The removal saves the merged list, now with the shared keys in it, to both shared folders:
    // aaa, bbb, own becomes aaa, own.
    registry.installedGamesRemoveThis("bbb");
    EXPECT_EQ(keysOf(*run.stored(Folder::Documents)), (Keys{"aaa", "own"}));
    EXPECT_EQ(keysOf(*run.stored(Folder::User)), (Keys{"aaa", "own"}));
}

TEST(StorageInstalledGames, OnAnAppleDeviceWithTheAppGroupUsesOnlyTheAppGroup) {
    RegistryRun run(DeviceKind::Ios, interests::BOTH);
    AppGroup::init();
    // The app group is expected to be enabled only after some frames, and the registry must be
    // built after that to use it.
    run.tick(10);
    ASSERT_TRUE(AppGroup::instance().isEnabled());
    run.phone.appGroup.set("installedGames", "aaa,bbb");
    // A decoy: zzz must neither enter the list nor be overwritten while the app group is in use.
    run.store(Folder::Storage, "zzz");

    const StorageInstalledGames registry{std::string(OWN_KEY)};
    EXPECT_EQ(keysOf(registry.istalledGames()), (Keys{"aaa", "bbb", "own"}));
    EXPECT_EQ(keysOf(*run.phone.appGroup.get("installedGames")), (Keys{"aaa", "bbb", "own"}));
    EXPECT_EQ(run.stored(Folder::Storage), "zzz");
    EXPECT_FALSE(run.localListSaved());
}

// AppGroup::init is not called here, so the registry falls back to the storage folder and the
// local store. The documents list is neither read nor changed, and no user file appears.
TEST(StorageInstalledGames, OnAnAppleDeviceWithoutTheAppGroupKeepsToItsOwnStorage) {
    RegistryRun run(DeviceKind::Ios, interests::BOTH);
    run.store(Folder::Documents, "aaa");

    const StorageInstalledGames registry{std::string(OWN_KEY)};
    EXPECT_EQ(registry.istalledGames(), "own");
    EXPECT_EQ(run.stored(Folder::Storage), "own");
    EXPECT_EQ(run.localList(), "own");
    EXPECT_EQ(run.stored(Folder::Documents), "aaa");
    EXPECT_FALSE(run.files.exists(Folder::Documents, PROBE_FILE));
    EXPECT_EQ(run.stored(Folder::User), std::nullopt);
}

/// The app's own external folder and those of the maker's other apps beside it.
struct ScanRun : RegistryRun {
    // An empty file in each folder is enough to make the folder exist, which is what the scan
    // looks for.
    explicit ScanRun(std::string_view rights) : RegistryRun(DeviceKind::Android, rights) {
        for (std::string_view app : {"com.torvane.brimlo/files", "pkg.two", "pkg_3.x"})
            files.write(Folder::User, "Android/data/" + std::string(app) + "/.keep", "");
    }
};

// Ids and keys are paired by position. pkg.two and pkg_3.x have folders and bring key2 and key4,
// while pkg.none has none, so key3 stays out. The folder com.torvane.brimlo/files does exist, yet
// badkey1 must not appear.
TEST(StorageInstalledGames, ScanRecordsTheGamesWhoseFoldersLieBesideItsOwn) {
    ScanRun run(interests::BOTH);
    // The seeded folders are siblings of the app's own only if the phone reports this directory,
    // so the test stops here otherwise.
    ASSERT_EQ(run.phone.application.externalFilesDirectory(), "Android/data/com.torvane.brimlo/files");
    StorageInstalledGames registry{std::string(OWN_KEY)};

    // Package ids that are no plain names could name a folder elsewhere, and are skipped; so is the id
    // that has no key.
    registry.retrieveInstalledGamesFromExternalFilesDir(
        "own",
        "com.torvane.brimlo,pkg.two,pkg.none,pkg_3.x,com.torvane.brimlo/files,pkg..two,../data,pkg.last",
        "own,key2,key3,key4,badkey1,badkey2,badkey3");
    EXPECT_EQ(keysOf(registry.istalledGames()), (Keys{"key2", "key4", "own"}));
    EXPECT_EQ(keysOf(*run.stored(Folder::Documents)), (Keys{"key2", "key4", "own"}));
}

// The folder of pkg.two exists in each case, so key2 would appear if the scan went ahead.
TEST(StorageInstalledGames, ScanFindsNothingWithoutBothRightsOrItsOwnPackage) {
    {
        ScanRun run(interests::WRITE_ONLY);
        StorageInstalledGames registry{std::string(OWN_KEY)};
        registry.retrieveInstalledGamesFromExternalFilesDir("own", "com.torvane.brimlo,pkg.two", "own,key2");
        EXPECT_EQ(registry.istalledGames(), "own");
    }
    ScanRun run(interests::BOTH);
    StorageInstalledGames registry{std::string(OWN_KEY)};
    // The first list holds only the beginning of the app's package id, which must not count as a
    // match. The second does not name the app at all.
    for (std::string_view ids : {"com.torvane,pkg.two", "pkg.one,pkg.two"})
        registry.retrieveInstalledGamesFromExternalFilesDir("own", std::string(ids), "own,key2");
    // Here the package is listed, but the key "other" is not among the keys, so again nothing is
    // recorded.
    registry.retrieveInstalledGamesFromExternalFilesDir("other", "com.torvane.brimlo,pkg.two", "own,key2");
    EXPECT_EQ(registry.istalledGames(), "own");
}

} // namespace
} // namespace brimlo
