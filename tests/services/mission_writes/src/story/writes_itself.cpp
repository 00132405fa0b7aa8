// A story step that moves the chain on by itself.
void Open(MemeryManager& save) {
  save.memeryData.curMissionId = 26;  // the next mission, written here
}
// Reads and comments do not count: mission.missionStatus = 2 in a comment.
bool Done(const MainMission& m) { return m.missionStatus == 2; }
