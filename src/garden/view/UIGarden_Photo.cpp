/*
 * Shows a card of the current dragon over the garden, captures the screen to a PNG and offers to
 * share it. OnOpen hides the header, footer and character marks, and OnClose brings them back.
 * SetupToReady sets the state in which a photo can be taken; CoClickShutter moves from there to
 * the share question, where the No button leads back through SetupToReady. _canClose is false from
 * the shutter until that return and gates the back key, while startParam decides which layer
 * follows on closing.
 */
#include "garden/view/UIGarden_Photo.h"

#include <filesystem>

#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneCtrl.h"
#include "app/ScreenFadeSystem.h"
#include "app/SpriteManager.h"
#include "engine/codec/Png.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/render/ScreenCapture.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppPath.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/UIGarden_Bye.h"
#include "savedata/DragonData.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "services/FileLayer.h"
#include "services/ShareSheet.h"
#include "ui/UIButton.h"

namespace Garden {

namespace {
// Covers the screen with the colour at once, as the zero duration asks, and then fades it away;
// white gives the camera flash and black the ordinary transition.
void FadeInFrom(eng::Color color, float duration) {
  ScreenFadeSystem::ColorOUT(color, 0.f);
  ScreenFadeSystem::IN(duration);
}
}  // namespace

// The name is fixed, so the shutter and the share button agree on the path and each photo goes to
// the same file.
std::string UIGarden_Photo::ScreenShotPath() {
  return (std::filesystem::path(eng::Application::temporaryCachePath()) / "photo.png").string();
}

void UIGarden_Photo::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  shutterButton = ButtonProxy(
      Layout::RequireNode(t, "MoverR/ShutterButton"), [this] { OnClickShutter(); }, LTX::Garden_Photo_TakeButton());
  closeButton = ButtonProxy(
      Layout::RequireNode(t, "MoverR/CloseButton"), [this] { OnClickClose(); }, LTX::Common_Cancel2());
  yesButton = ButtonProxy(
      Layout::RequireNode(t, "MsgButtons/YesButton"), [this] { OnClickYes(); }, LTX::Common_Yes());
  noButton = ButtonProxy(
      Layout::RequireNode(t, "MsgButtons/NoButton"), [this] { OnClickNo(); }, LTX::Common_No());
  nameText = Layout::Require<eng::Text>(t, "MoverU/Name/Text");
  rankIcon = Layout::Require<eng::Image>(t, "MoverU/Name/Rank");
  dateText = Layout::Require<eng::Text>(t, "Date");
  // Missing nodes are skipped and leave their entries unbound. The node names count from zero, so
  // four ability entries look for Abi0 to Abi3 and three special entries for Sp0 to Sp2.
  if (eng::Transform* status = Layout::Require(t, "MoverD/Status")) {
    UIModule_StatusView::BindGuages(Layout::Require(status, "WinST"), guageItems);
    eng::Transform* abilities = Layout::Require(status, "WinAbi");
    for (size_t i = 0; abilities != nullptr && i < abilityItems.size(); ++i) {
      if (eng::Transform* node = Layout::Require(abilities, eng::sys::Format("Abi{0}", i))) {
        UIModule_StatusView::BindSkill(node, abilityItems[i]);
      }
    }
    eng::Transform* specials = Layout::Require(status, "WinSP");
    for (size_t i = 0; specials != nullptr && i < specialItems.size(); ++i) {
      if (eng::Transform* node = Layout::Require(specials, eng::sys::Format("Sp{0}", i))) {
        UIModule_StatusView::BindSkill(node, specialItems[i]);
      }
    }
  }
}

void UIGarden_Photo::OnOpen() {
  FadeInFrom(eng::Color::black(), 0.5f);
  HeaderUICtrl::SetVisibility(false);
  FooterUICtrl::SetVisibility(false);
  if (SceneCtrl* scene = _parentScene()) scene->HideAllCharaExclamation();
  SetupToReady();
  SetupCard();
}

void UIGarden_Photo::SetupCard() {
  auto game = GameData::current();
  if (game == nullptr || game->currentDragon == nullptr) return;
  const DragonData& dragon = *game->currentDragon;
  if (nameText != nullptr) nameText->text(dragon.name.value_or(""));
  if (rankIcon != nullptr)
    rankIcon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, AppPath::RankIconName(dragon.rank)));
  UIModule_StatusView::ShowGuages(guageItems, dragon);
  UIModule_StatusView::ShowSkills(abilityItems, specialItems, dragon);
}

void UIGarden_Photo::SetupToReady() {
  // Undoes the freeze left by the shutter; OnClickNo relies on this to set the garden moving
  // again.
  eng::Time::timeScale(1.f);
  shutterButton.SetActive(true);
  closeButton.SetActive(true);
  yesButton.SetActive(false);
  noButton.SetActive(false);
  if (UIButton* no = noButton.button()) no->UnobserveBackKey();
  if (dateText != nullptr) dateText->text("");
  InfoMessageUICtrl::Hide();
  _canClose = true;
}

// Releases the back key and restores the time scale once more, so that neither outlives the layer,
// whichever state it is closed in.
void UIGarden_Photo::OnClose() {
  if (UIButton* no = noButton.button()) no->UnobserveBackKey();
  eng::Time::timeScale(1.f);
  InfoMessageUICtrl::Hide();
  if (SceneCtrl* scene = _parentScene()) scene->UnhideAllCharaExclamation();
  HeaderUICtrl::SetVisibility(true);
  FooterUICtrl::SetVisibility(true);
  // Cleared so that a later visit from the garden does not return to the Bye layer.
  startParam->fromBye = false;
}

bool UIGarden_Photo::OnPushBackKey() {
  if (!_canClose) return false;
  OnClickClose();
  return true;
}

void UIGarden_Photo::OnClickShutter() {
  StartCoroutine(CoClickShutter());
}

eng::Routine UIGarden_Photo::CoClickShutter() {
  // Set before the first wait, so the back key cannot leave the layer during the capture; it stays
  // false until SetupToReady.
  _canClose = false;
  shutterButton.SetActive(false);
  closeButton.SetActive(false);
  if (dateText != nullptr) dateText->text(GameClock::Now().ToString("yyyy/MM/dd HH:mm"));
  const std::string path = ScreenShotPath();
  eng::Log::Info("ScreenShotPath: " + path);
  // The date and the hidden buttons are drawn before the picture is read.
  co_await eng::WaitForEndOfFrame();
  const eng::ScreenCapture::Picture picture = eng::ScreenCapture::Capture();
  const std::vector<uint8_t> png = eng::codec::Png::EncodeRgb(picture.width, picture.height, picture.rgb);
  if (const auto written = FileLayer::slot().current()->WriteAtomically(path, std::span<const uint8_t>(png));
      !written) {
    eng::Log::Error("the photo could not be written: " + written.error);
  }
  // SetupToReady left the scale at 1, so this switches it to 0 and the garden stands still behind
  // the question.
  eng::Time::timeScale(eng::Time::timeScale() != 0.f ? 0.f : 1.f);
  SoundEffectPlayer::Play(MasterEnum::SoundEffect::CameraShutter);
  co_await eng::NextFrame();
  FadeInFrom(eng::Color::white(), 1.5f);
  // Counted in real time, because game time does not advance while the scale is 0.
  co_await eng::WaitForSecondsRealtime(1.f);
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Battle, LTX::Garden_Photo_ShareMsg(), InfoMessageSpeeker::Nav01);
  }
  yesButton.SetActive(true);
  noButton.SetActive(true);
  // From here the back key is tied to the No button, until SetupToReady or OnClose releases it.
  if (UIButton* no = noButton.button()) no->ObserveBackKey(BackKeyObserver::Priority::SceneUI);
}

void UIGarden_Photo::OnClickYes() {
  ShareSheet::instance().Share(ScreenShotPath());
}

void UIGarden_Photo::OnClickNo() {
  FadeInFrom(eng::Color::black(), 0.5f);
  SetupToReady();
}

void UIGarden_Photo::OnClickClose() {
  if (startParam->fromBye) {
    // Set before the change so that the Bye layer can read it when it opens.
    UIGarden_Bye::startParam->backFromPhoto = true;
    ChangeUI(GardenCtrl::LayerBye);
  } else {
    ChangeUI(GardenCtrl::LayerDefault);
  }
}

}  // namespace Garden
