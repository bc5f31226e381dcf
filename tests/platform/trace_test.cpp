#include "platform/trace.h"

#include <gtest/gtest.h>

#include "run_dir.h"
#include "scripted_host.h"

namespace platform_test {
namespace {

std::string Line(const platform::TraceValue& v) { return platform::TraceLine(7, "e", {{"v", &v}}); }

TEST(TraceTest, ValueForms) {
  const struct {
    platform::TraceValue value;
    const char* json;
  } cases[] = {
      {3, "3"},
      {-40.0f, "-40"},
      {0.1f, "0.1"},  // a 32-bit game value in its own shortest form
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {43200.0549254f, "43200.055"},
      {4294967295ull, "4294967295"},
      {true, "true"},
      {"Masz klucz do magazynku.", "\"Masz klucz do magazynku.\""},
      {"ż\"\\\n\x01", "\"ż\\\"\\\\\\n\\u0001\""},
      // Bytes that are not UTF-8 (stray, overlong, a surrogate) as the text \xNN:
      // every line stays valid JSON in UTF-8.
      {"a\xff\xc3(\xc0\xaf\xed\xa0\x80\x7f",
       "\"a\\\\xff\\\\xc3(\\\\xc0\\\\xaf\\\\xed\\\\xa0\\\\x80\\u007f\""},
      {std::vector<double>{1, -2.5, 0}, "[1,-2.5,0]"},
      {std::vector<double>{}, "[]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Line(c.value), std::string("{\"tick\":7,\"ev\":\"e\",\"v\":") + c.json + "}\n");
  }
}

TEST(TraceTest, WritesLinesWithTheTickSourceOnlyWhenOpen) {
  platform::Trace off;
  EXPECT_FALSE(off.enabled());
  off.Emit("step");  // nothing to write to, nothing happens

  const support::RunDir run;
  const auto path = run.path() / "t.jsonl";
  {
    platform::Trace trace;
    trace.Open(path);
    uint64_t tick = 5;
    trace.SetTickSource([&] { return tick; });
    trace.Emit("scene", {{"name", "intro"}});
    tick = 6;
    trace.Emit("step",
               std::vector<std::pair<std::string, platform::TraceValue>>{{"HeroX", -120.0f}});
  }
  EXPECT_EQ(support::ReadFile(path),
            "{\"tick\":5,\"ev\":\"scene\",\"name\":\"intro\"}\n"
            "{\"tick\":6,\"ev\":\"step\",\"HeroX\":-120}\n");
  platform::Trace bad;
  EXPECT_THROW(bad.Open(path.parent_path() / "no" / "such" / "t.jsonl"), std::exception);
}

}  // namespace
}  // namespace platform_test
