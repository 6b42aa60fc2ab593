#pragma once
// A file of a run's set of printouts drawn as the printouts come: each one's pages go out at
// once, and what the set needs at its end (the answer keys, the list of puzzles) when it is
// finished. So a set of any size takes the memory of one printout and what its end needs.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/print_job/print_job.h"

namespace platform {

// Where a set document's bytes go as they are made.
class SetSink {
 public:
  virtual ~SetSink() = default;
  // False when the bytes could not be written; the document is lost then.
  virtual bool append(std::string_view bytes) = 0;
  // Writes over bytes appended before, from `offset` on: what is known only at the end.
  virtual bool overwrite(std::size_t offset, std::string_view bytes) = 0;
  virtual std::size_t size() const = 0;
};

// The sink that keeps the bytes in memory, for a document of a few printouts.
class StringSink final : public SetSink {
 public:
  bool append(std::string_view bytes) override {
    bytes_ += bytes;
    return true;
  }
  bool overwrite(std::size_t offset, std::string_view bytes) override {
    bytes_.replace(offset, bytes.size(), bytes);
    return true;
  }
  std::size_t size() const override { return bytes_.size(); }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

class SetDocument {
 public:
  virtual ~SetDocument() = default;
  // The printout's pages, into the sink now.
  virtual void add(const PrintJob& job) = 0;
  // The end of the document, into the sink; false with the reason when it could not be made.
  virtual bool finish(std::string& failure) = 0;
};

}  // namespace platform
