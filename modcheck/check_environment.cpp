/*
 * Builds the environment for one archive's check: a fresh open-archive holder and a store that
 * keeps entry copies in memory.
 */
#include "modcheck/check_environment.h"

#include <memory>

#include "modcheck/memory_copies.h"

namespace strohvik {

ModEnvironment CheckEnvironment() {
  ModEnvironment environment;
  environment.archive = std::make_shared<OpenArchive>();
  environment.copies = std::make_shared<MemoryCopies>();
  return environment;
}

}  // namespace strohvik
