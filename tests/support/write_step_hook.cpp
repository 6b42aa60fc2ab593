#include "support/write_step_hook.h"

#include <utility>

namespace platform {
namespace {

class HookedWriteSteps final : public WriteSteps {
 public:
  WriteStepHook hook;
  IoCondition beforeStep(WriteStep step) override { return hook(step); }
};

HookedWriteSteps& hookedWriteSteps() {
  static HookedWriteSteps steps;
  return steps;
}

}  // namespace

void setWriteStepHook(WriteStepHook hook) {
  if (!hook) {
    installHostWriteSteps();
    return;
  }
  hookedWriteSteps().hook = std::move(hook);
  installWriteSteps(hookedWriteSteps());
}

}  // namespace platform
