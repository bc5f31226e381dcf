#include "core/data_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "core/assets.h"
#include "core/check.h"
#include "run_dir.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DataSet : public ::testing::Test {
 protected:
  support::RunDir run_{"assets-test"};
  fs::path dir_ = run_.path() / "data";  // made by the test
};

TEST_F(DataSet, GeneratedSetPassesTheChecker) {
  const std::vector<Entry> manifest = Manifest();
  std::string error;
  ASSERT_TRUE(WriteDataSet(dir_.string(), manifest, &error)) << error;
  const std::vector<std::string> problems = CheckDirectory(dir_.string(), manifest, SetRules());
  for (const std::string& p : problems) ADD_FAILURE() << p;
  EXPECT_EQ(ReadText(dir_ / "dane.dan"), kDefaultSettings);
}

TEST_F(DataSet, CheckerFindsMissingFiles) {
  const std::vector<Entry> manifest = Manifest();
  std::string error;
  ASSERT_TRUE(WriteDataSet(dir_.string(), manifest, &error)) << error;
  ASSERT_FALSE(manifest.empty());
  fs::remove(dir_ / manifest.front().name);
  EXPECT_EQ(CheckDirectory(dir_.string(), manifest).size(), 1u);
}

// A rule over several files runs when all its files are there and names itself in its
// problems; one whose file is missing is left to that file's own problem.
TEST_F(DataSet, CheckerAppliesTheRulesOverSeveralFiles) {
  std::vector<Entry> manifest = Manifest();
  manifest.resize(3);
  std::string error;
  ASSERT_TRUE(WriteDataSet(dir_.string(), manifest, &error)) << error;
  const std::vector<SetRule> rules = {
      {"pair",
       {manifest[0].name, manifest[1].name},
       [&](const FileSet& files) {
         EXPECT_EQ(files.size(), 3u);
         return std::vector<std::string>{"too alike"};
       }},
      {"absent", {"dane/none.pcx"}, [](const FileSet&) { return std::vector<std::string>{"x"}; }},
  };
  EXPECT_EQ(CheckDirectory(dir_.string(), manifest, rules),
            std::vector<std::string>{"pair: too alike"});
}

TEST_F(DataSet, PlayerSettingsAreKept) {
  fs::create_directories(dir_);
  { std::ofstream(dir_ / "dane.dan", std::ios::binary) << "20\r\n3\r\n1\r\n76\r\n"; }
  std::string error;
  ASSERT_TRUE(WriteDataSet(dir_.string(), {}, &error)) << error;
  EXPECT_EQ(ReadText(dir_ / "dane.dan"), "20\r\n3\r\n1\r\n76\r\n");
}

TEST(Manifest, NamesAreUnique) {
  std::set<std::string> names;
  for (const Entry& e : Manifest()) EXPECT_TRUE(names.insert(e.name).second) << e.name;
}

TEST(Manifest, TwoRunsGiveIdenticalBytes) {
  const std::vector<Entry> manifest = Manifest();
  EXPECT_EQ(MakeAll(manifest), MakeAll(manifest));
}

}  // namespace
}  // namespace assets
