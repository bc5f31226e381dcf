// The trace in the compact form the golden expectations keep: one line per event,
// "TICK EV key=value ...", each value as its JSON text, and every step line listing
// only the world-state fields that changed since the step before. Both forms read
// into the same lines, so an expectation can be compared field by field with a run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace replay_test {

// One event of a trace, its fields in order. The arrays of step lines are held element
// by element ("RoachX[3]"), so that a change names the one element that changed.
struct TraceLine {
  int64_t tick = 0;
  std::string ev;
  std::vector<std::pair<std::string, std::string>> fields;  // key, JSON text of the value
};

// Reads the JSON Lines of --trace. Throws std::runtime_error on a line it cannot read.
std::vector<TraceLine> ReadJsonTrace(const std::string& jsonl);

// The compact text of a trace and back. A field that a step no longer has is written
// as "-key". Throws std::runtime_error on a line it cannot read.
std::string CompactTrace(const std::vector<TraceLine>& lines);
std::vector<TraceLine> ExpandTrace(const std::string& compact);

// Where two traces first part: the line (counted from 1), its tick and event, the
// field, both values ("" when one side has no such field or line), and the scene that
// was open there (or had last ended), as "name (begun at tick T)".
struct TraceDifference {
  size_t line = 0;
  int64_t tick = 0;
  std::string ev;
  std::string field;
  std::string expected;
  std::string actual;
  std::string scene;
};

// The scene open at the end of a tick (the innermost), else the one that ended last,
// as in TraceDifference.
std::string SceneAtTick(const std::vector<TraceLine>& lines, int64_t tick);

std::optional<TraceDifference> FirstDifference(const std::vector<TraceLine>& expected,
                                               const std::vector<TraceLine>& actual);
std::string Describe(const TraceDifference& difference);

}  // namespace replay_test
