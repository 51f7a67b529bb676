/*
 * Runs the content validator over a small project in which a single resource file varies, and
 * compares the error lines it reports. The fixture writes the settings, scene, templates and pool
 * kinds; each case adds resources/Item before validating everything. The fixture's own files
 * therefore have to stay free of errors, or they would add lines to each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/content/Validator.h"
#include "support/ContentErrorLines.h"
#include "support/GameEngine.h"

namespace {

// `resource` holds the JSON fields that vary, and `errors` the complete expected report, empty for
// a valid resource.
struct ResourceCase {
  const char* name;
  const char* resource;
  std::vector<std::string> errors;
  friend void PrintTo(const ResourceCase& value, std::ostream* out) { *out << value.name; }
};

class ProjectileResourceCheckTest : public ::testing::TestWithParam<ResourceCase> {
 protected:
  // The project pools Stone and Dust; Spare is a projectile kind nobody pools, Dust's objects
  // are not projectiles.
  ProjectileResourceCheckTest() {
    game.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start",
                                        "projectContext": "templates/Project"})");
    game.AddFile("scenes/Start", R"({"scene": []})");
    game.AddFile("templates/Project", R"({"template": {"name": "Project", "components": [
        {"$type": "Quillworks::ObjectPool::ObjectPoolController", "dataList": ["pool/Stone", "pool/Dust"]}]}})");
    game.AddFile("templates/Stone", R"({"template": {"name": "Stone", "components": [
        {"$type": "host::physics::Rigidbody"}, {"$type": "ProjectileBase"}]}})");
    game.AddFile("templates/Dust", R"({"template": {"name": "Dust"}})");
    // Both kinds use the same prefab, so Spare differs from Stone only by being absent from the
    // pool's dataList.
    for (const char* kind : {"Stone", "Spare"}) {
      game.AddFile(std::string("pool/") + kind,
                   R"({"$type": "ProjectilePoolData", "initCount": 1, "prefab": "templates/Stone"})");
    }
    // Dust is pooled, but its template has no components, so it fails only for lack of a
    // ProjectileBase.
    game.AddFile("pool/Dust", R"({"$type": "ProjectilePoolData", "initCount": 1, "prefab": "templates/Dust"})");
  }

  test::GameEngine game;
};

TEST_P(ProjectileResourceCheckTest, AResourceIsValidOnlyWhenItsProjectileCanBeThrown) {
  // The fragment goes between a trailing comma and the closing brace, so it must not be empty or
  // end in a comma.
  game.AddFile("resources/Item", std::string(R"({"$type": "ProjectileResourceData", "_nameInternal": "item", )") +
                                     GetParam().resource + "}");

  // ElementsAreArray compares number and order as well, so an unexpected extra error fails the
  // case.
  EXPECT_THAT(test::ContentErrorLines(host::content::ValidateContent(game.engine)),
              ::testing::ElementsAreArray(GetParam().errors));
}

// Each faulty case breaks one rule and keeps the rest valid; Free, for example, links the pooled
// Stone but costs 0.
INSTANTIATE_TEST_SUITE_P(
    Resources, ProjectileResourceCheckTest,
    ::testing::Values(
        ResourceCase{"PooledProjectile", R"("cost": 5, "linkedData": "pool/Stone")", {}},
        ResourceCase{"KindNobodyPools",
                     R"("cost": 5, "linkedData": "pool/Spare")",
                     {"resources/Item.json: $.linkedData: the pool kind 'pool/Spare' is not in the object pool of the "
                      "project's objects (templates/Project)"}},
        ResourceCase{"KindOfNoProjectile",
                     R"("cost": 5, "linkedData": "pool/Dust")",
                     {"resources/Item.json: $.linkedData: the pool kind 'pool/Dust' makes objects without a "
                      "ProjectileBase on their root ('templates/Dust')"}},
        ResourceCase{"Free", R"("cost": 0, "linkedData": "pool/Stone")",
                     {"resources/Item.json: $.cost: 0 is below the minimum 1"}},
        ResourceCase{"NoKind", R"("cost": 5)",
                     {"resources/Item.json: $.linkedData: needs the content path of a 'ProjectilePoolData'; none is given"}}),
    [](const ::testing::TestParamInfo<ResourceCase>& param) { return std::string(param.param.name); });

}  // namespace
