// The picture book's cells and detail windows.
#include "story/missions/pic_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "services/config_manager.h"
#include "services/lang_text.h"
#include "story/missions/mission_layer.h"
#include "story/missions/mission_pictures.h"

#include <string>

namespace game {
// Shows picture records in two places, a cell in the mission book and a detail window. The book
// hands each cell its record through InitItem; a press on the cell goes back through the open
// MissionLayer, which passes record and picture to PicDialogWindow. Both places take the path from
// SearchItemPic, so they show the same picture. Closing a window only hides it, so it can be
// filled and shown again.
void PicItem::Describe(eng::Type<PicItem>& type) {
  type.Field("picImg", &PicItem::picImg).Action("ShowDesc", &PicItem::ShowDesc);
}

void PicItem::InitItem(const PicItemConf& param) {
  // The record is copied before the image is checked, so ShowDesc works even for a cell without an
  // image.
  conf_ = param;
  if (!picImg) return;
  ShowPicture(*picImg, SearchItemPic());
}

eng::PicturePath PicItem::SearchItemPic() const {
  // An icon "slime" becomes "Images/Pic/slime", while "none" or "a/b" gives an empty path, for
  // which ShowPicture switches the image off.
  if (conf_.icon.empty() || conf_.icon == kNoPicture) return {};
  if (LeavesFolder(conf_.icon)) {
    eng::log::Error("{}: the picture \"{}\" of {} leaves {}; none is shown", Path(), conf_.icon, conf_.Name_en,
                    kPictureFolder);
    return {};
  }
  return {std::string(kPictureFolder) + conf_.icon};
}

void PicItem::ShowDesc() {
  eng::log::Info("查看图签信息");
  if (MissionLayer* book = world().FindObjectOfType<MissionLayer>()) book->ClickPiCItem(conf_, SearchItemPic());
}

void PicDialogWindow::Describe(eng::Type<PicDialogWindow>& type) {
  type.Field("iconImg", &PicDialogWindow::iconImg)
      .Field("name", &PicDialogWindow::name)
      .Field("desc", &PicDialogWindow::desc)
      .Action("ClickClose", &PicDialogWindow::ClickClose);
}

void PicDialogWindow::LoadData(const PicItemConf& piConf, const eng::PicturePath& picture) {
  if (iconImg) ShowPicture(*iconImg, picture);
  const LangText shownName{piConf.Name_cn, piConf.Name_en, piConf.Name_tw};
  const LangText shownDesc{piConf.Desc_cn, piConf.Desc_en, piConf.Desc_tw};
  if (auto text = shownName.Current(); text && name) name->SetText(*text);
  if (auto text = shownDesc.Current(); text && desc) desc->SetText(*text);
}

void PicDialogWindow::ClickClose() { gameObject().SetActive(false); }

void MissionDialogWindow::Describe(eng::Type<MissionDialogWindow>& type) {
  type.Field("title", &MissionDialogWindow::title)
      .Field("Content", &MissionDialogWindow::Content)
      .Field("Button", &MissionDialogWindow::Button)
      .Action("OnCloseClicked", &MissionDialogWindow::OnCloseClicked);
}

void MissionDialogWindow::LoadData(int sysmid) {
  const MissionAttribute* conf = ConfigManager::Instance()->tables().FindMission(sysmid);
  // An unknown id is logged and leaves both texts as they were.
  if (!conf) {
    eng::log::Error("{}: side mission {} has no record in the side-mission table", Path(), sysmid);
    return;
  }
  if (title) title->SetText(conf->CN_Name);
  if (Content) Content->SetText(conf->CN_Desc);
}

void MissionDialogWindow::OnCloseClicked() { gameObject().SetActive(false); }

}  // namespace game
