#pragma once
// The repair buttons of the "Mods Prüfen" window, one per repair.

#include "modcheck/repairs.h"

namespace strohvik {

struct RepairButton {
  RepairKind kind;
  const char* gadget;
};

inline constexpr RepairButton kRepairButtons[] = {
    {RepairKind::Rename, "ModsPruefenUmbenennen"}, {RepairKind::ToBackup, "ModsPruefenInsBackup"},
    {RepairKind::Unpack, "ModsPruefenAuspacken"},  {RepairKind::Repack, "ModsPruefenNeuPacken"},
    {RepairKind::PutAway, "ModsPruefenWegraeumen"},
};

}  // namespace strohvik
