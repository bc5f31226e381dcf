#include "platform/trace.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/excerpt.h"
#include "platform/stop.h"

namespace platform {
namespace {

void AppendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";  // JSON has no NaN or infinity
    return;
  }
  char buf[40];
  std::to_chars_result r{};
  if (v == std::trunc(v) && std::fabs(v) < 9.0e15) {
    r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
  } else if (static_cast<double>(static_cast<float>(v)) == v) {
    // A 32-bit game value: its own shortest form ("0.1", not 0.10000000149011612).
    r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
  } else {
    r = std::to_chars(buf, buf + sizeof buf, v);
  }
  out.append(buf, r.ptr);
}

void AppendString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (u < 0x20 || u == 0x7F) {
          out += "\\u00";
          out += kHex[u >> 4];
          out += kHex[u & 15];
        } else if (u < 0x80) {
          out += c;
        } else if (const size_t n = Utf8SequenceAt(s, i)) {
          out.append(s.substr(i, n));  // valid UTF-8 passes through unchanged
          i += n - 1;
        } else {
          // A byte that is not UTF-8: the text \xNN, as in the messages, so that
          // the line stays valid JSON.
          out += "\\\\x";
          out += kHex[u >> 4];
          out += kHex[u & 15];
        }
    }
  }
  out += '"';
}

void AppendValue(std::string& out, const TraceValue& value) {
  const auto& v = value.value();
  if (const double* d = std::get_if<double>(&v)) {
    AppendNumber(out, *d);
  } else if (const bool* b = std::get_if<bool>(&v)) {
    out += *b ? "true" : "false";
  } else if (const std::string* s = std::get_if<std::string>(&v)) {
    AppendString(out, *s);
  } else {
    const auto& list = std::get<std::vector<double>>(v);
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      AppendNumber(out, list[i]);
    }
    out += ']';
  }
}

}  // namespace

std::string TraceLine(uint64_t tick, std::string_view ev,
                      const std::vector<std::pair<std::string_view, const TraceValue*>>& fields) {
  std::string line = "{\"tick\":";
  line += std::to_string(tick);
  line += ",\"ev\":";
  AppendString(line, ev);
  for (const auto& [key, value] : fields) {
    line += ',';
    AppendString(line, key);
    line += ':';
    AppendValue(line, *value);
  }
  line += "}\n";
  return line;
}

Trace::~Trace() { Close(); }

void Trace::Open(const std::filesystem::path& path) {
  Close();
  out_ = std::fopen(path.c_str(), "wb");
  if (out_ == nullptr) {
    throw UsageError("cannot create the trace file " + Excerpt(path.string(), kPathChars) + ": " +
                     std::strerror(errno));
  }
  path_ = path;
  error_.clear();
}

void Trace::Flush() {
  if (out_ != nullptr && std::fflush(out_) != 0) Failed();
}

std::string Trace::Close() {
  if (out_ != nullptr) {
    if (std::fclose(out_) != 0) Failed();
    out_ = nullptr;
  }
  return error_;
}

void Trace::Failed() {
  if (error_.empty()) {
    std::string reason = errno != 0 ? std::strerror(errno) : "write failed";
    if (reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] + 32);
    error_ = Excerpt(path_.string(), kPathChars) + ": cannot write: " + reason;
  }
}

void Trace::Emit(std::string_view ev, std::initializer_list<TraceField> fields) {
  if (out_ == nullptr) return;
  std::vector<std::pair<std::string_view, const TraceValue*>> list;
  list.reserve(fields.size());
  for (const auto& f : fields) list.emplace_back(f.key, &f.value);
  Write(TraceLine(ticks_ ? ticks_() : 0, ev, list));
}

void Trace::Emit(std::string_view ev,
                 const std::vector<std::pair<std::string, TraceValue>>& fields) {
  if (out_ == nullptr) return;
  std::vector<std::pair<std::string_view, const TraceValue*>> list;
  list.reserve(fields.size());
  for (const auto& [key, value] : fields) list.emplace_back(key, &value);
  Write(TraceLine(ticks_ ? ticks_() : 0, ev, list));
}

void Trace::Write(const std::string& line) {
  // After a failure the trace is lost anyway; the run goes on and reports it at its end.
  if (!error_.empty()) return;
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), out_) != line.size()) Failed();
}

}  // namespace platform
