// Changes side missions directly, by raising a count or storing a record.
void Count(SysMission* side) { ++side->missionNum; }
void Store(MemeryManager& save, const SysMission& s) { save.UpdateSysMission(s); }
