// Stores the current mission's id from inside the mission service.
void MissionService::SetMission(int id) { Save().memeryData.curMissionId = id; }
