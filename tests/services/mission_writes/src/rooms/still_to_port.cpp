// Stores the id as the save's current mission directly.
void SetCurrentMission(int id) { MemeryManager::Instance().memeryData.curMissionId = id; }
