// Loading by type and extensionless path, caching, folders and unsafe paths.
#include "engine/resources/Resources.h"
#include "tests/support/WorldFixture.h"

#include <thread>

using namespace eng;

namespace {
class ResourcesTest : public testing_support::WorldTest {};
}  // namespace

TEST_F(ResourcesTest, TextsComeByteForByteAndAreCached) {
    // The tab and the carriage return are there to catch a loader that translates line ends or
    // trims white space.
    WriteResource("Settings/Weapons.txt", "a\tb\r\nc");
    WriteResource("Settings/Weapons/WeaponListNames.txt", "x");
    auto first = Resources::Load<TextAsset>("Settings/Weapons");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "a\tb\r\nc");
    // Equal addresses, not just equal text, show that the second load came from the cache.
    EXPECT_EQ(Resources::Load<TextAsset>("Settings/Weapons").get(), first.get());
    // "Settings/Weapons" is a text and a folder at once.
    EXPECT_EQ(Resources::ListFolder("Settings/Weapons/", TextAsset::kExtensions),
              (std::vector<std::string>{"Settings/Weapons/WeaponListNames"}));
    // Only the text inside the folder counts. Weapons.txt lies beside the folder and shares its
    // name, yet is not part of it.
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Settings/Weapons").size(), 1u);
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Settings/Nothing").empty());
}

TEST_F(ResourcesTest, MissingAndUnsafePathsQuietlyGiveNothing) {
    WriteResource("Languages/English.txt", "HELLO\tHello");
    // In order: an absolute path, a climb out of the root, a climb hidden behind a valid folder
    // (one step in, two out), a backslash, a drive letter, an empty path and a bare parent step.
    const char* unsafe[] = {"/etc/passwd", "../secret", "Languages/../../x", "Languages\\English", "C:/x", "", ".."};
    for (const char* path : unsafe) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
    }
    EXPECT_TRUE(Resources::IsSafePath("Languages/English"));
    // A well-formed path without a file also gives null, and the empty error list below shows that
    // none of these loads reported anything.
    EXPECT_FALSE(Resources::Load<TextAsset>("Languages/Klingon"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, AsyncLoadIsPolledAndMayBeAbandoned) {
    WriteResource("Music/Hub.txt", "la la");
    AsyncLoad<TextAsset> load("Music/Hub");
    // Polls at most 200 times with a pause of a millisecond, so a load that never ends fails the
    // assertion below and does not hang the run.
    for (int i = 0; i < 200 && !load.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(load.Result()->text, "la la");
    AsyncLoad<TextAsset> abandoned("Music/Hub");
    abandoned.Abandon();
    AsyncLoad<TextAsset> missing("Music/None");
    // A missing file is known at once: the load is done without polling and its result is null.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.Result());
}

namespace {
/// A resource that holds another, as a material holds its pictures.
struct Bundle {
    static constexpr std::string_view kExtensions[] = {".bundle"};
    std::shared_ptr<TextAsset> part;
    // Loads its part through the same cache while it is being loaded itself, so Load must allow a
    // nested call.
    static std::shared_ptr<Bundle> LoadResource(const ResourceFile&) {
        auto bundle = std::make_shared<Bundle>();
        bundle->part = Resources::Load<TextAsset>("Part");
        return bundle;
    }
};
}  // namespace

TEST_F(ResourcesTest, UnusedLoadsGoWithTheirPartsAndHeldOnesStay) {
    WriteResource("Kept.txt", "kept");
    WriteResource("Part.txt", "old part");
    WriteResource("Box.bundle", "");
    auto kept = Resources::Load<TextAsset>("Kept");
    // The bundle's own pointer dies with this statement, leaving only the cache to hold it. The
    // raw pointer keeps nothing alive and is later used just to print an address.
    TextAsset* part = Resources::Load<Bundle>("Box")->part.get();
    // The part becomes unused only after the bundle has gone, so one call has to go on until
    // nothing more can be freed.
    EXPECT_EQ(Resources::UnloadUnused(), 2);  // the bundle, then the part it alone held
    EXPECT_EQ(Resources::Load<TextAsset>("Kept").get(), kept.get());
    WriteResource("Part.txt", "new part");
    auto reloaded = Resources::Load<Bundle>("Box");
    EXPECT_EQ(reloaded->part->text, "new part") << "read again from the file, not the old " << part;
    // The test holds Kept and the bundle, and the bundle holds its part, so there is nothing to
    // drop.
    EXPECT_EQ(Resources::UnloadUnused(), 0) << "everything is held";
}
