/*
 * Runs the footer bar: breeder level, money, remaining turns and the four scene buttons. OnCreated
 * finds the nodes, wires the buttons and installs the object as the footer display; OnRemoved
 * uninstalls it. The Update methods copy values from the current game data into the texts, with a
 * count-up tween for money and an endless fading sequence for turns. Button methods address the
 * four buttons by bit, and a click ends in ChangeTo, which changes scene or returns to the scene's
 * default layer. The static methods do nothing while no instance exists.
 */
#include "app/FooterUICtrl.h"

#include <cmath>

#include "app/AudioManager.h"
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SceneName.h"
#include "foundation/Utility.h"
#include "savedata/ADVData.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/UtilityPlayer.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"

namespace {
// The text getters return references, so their fallback has to outlive the call.
const std::string kNoText;

// Button index to menu bit: 0, 1, 2, 3 become 1, 2, 4, 8.
FooterMenu Bit(size_t i) {
  return static_cast<FooterMenu>(1 << i);
}
// A set may hold several buttons: 6 contains indices 1 and 2, but not 0 or 3.
bool Has(FooterMenu bits, size_t i) {
  return (static_cast<int32_t>(bits) & (1 << i)) != 0;
}
}  // namespace

void FooterUICtrl::Fields(eng::FieldVisitor& f) {
  f("_activeSceneButtonSprites", _activeSceneButtonSprites);
}

void FooterUICtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* mover = Layout::Require(transform(), "UIRoot/Canvas/Mover");
  if (mover != nullptr) {
    // The root is what gets shown and hidden, while the animator sits on the mover further down.
    _root = Layout::Require(transform(), "UIRoot")->gameObject();
    _uiAnimator = mover->gameObject()->GetComponent<UIAnimator>();
    _breederLevelText = Layout::Require<eng::Text>(mover, "BLevel/lv_base/value");
    _breederLevelGuage = Layout::Require<eng::Image>(mover, "BLevel/lv_base/guage/front");
    if (auto* title = Layout::Require<eng::Text>(mover, "BLevel/lv_base/title")) title->text(LTX::Footer_LvTitle());
    _moneyText = Layout::Require<eng::Text>(mover, "Gold/value");
    _turnText = Layout::Require<eng::Text>(mover, "Turn/value");
    using Handler = eng::Delegate<void()>;
    // Handlers and labels share the index of the button nodes and of the menu bits, so the order
    // garden, adventure, battle, misc must stay the same in all of them.
    const std::array<Handler, 4> handlers = {
        Handler::Bind<&FooterUICtrl::OnClickGardenButton>(this),
        Handler::Bind<&FooterUICtrl::OnClickAdventureButton>(this),
        Handler::Bind<&FooterUICtrl::OnClickBattleButton>(this),
        Handler::Bind<&FooterUICtrl::OnClickMISCButton>(this),
    };
    const std::array<std::string, 4> labels = {LTX::Footer_Garden(), LTX::Footer_ADV(), LTX::Footer_Areana(),
                                               LTX::Footer_MISC()};
    if (eng::Transform* buttons = Layout::Require(mover, "Buttons")) {
      // Bounded by both the child count and the four array slots. Nodes are found by name, not by
      // child position: i = 0 looks for ui_mode_button_01.
      for (int32_t i = 0; i < buttons->childCount() && i < 4; ++i) {
        const auto k = static_cast<size_t>(i);
        eng::Transform* node = Layout::Require(buttons, "ui_mode_button_0" + std::to_string(i + 1));
        if (node == nullptr) continue;
        _menuButtons[k] = ButtonProxy(node->gameObject(), handlers[k], labels[k]);
        _menuExlamMarks[k] = Layout::Require<eng::Image>(node, "Exclam");
        // The sprite present at creation is remembered as the inactive look, which
        // SetActiveSceneButton needs to restore a button after highlighting another.
        if (auto* image = node->gameObject()->GetComponent<eng::Image>())
          _nonActiveSceneButtonSprites[k] = image->sprite();
      }
    }
  }
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
  SetMenuExclamation(FooterMenu::_All, false);
  // The bar starts hidden and stays so until SetVisibility shows it.
  if (_root != nullptr) _root->SetActive(false);
  // Installed last, once texts, buttons and marks have been looked up.
  IFooterDisplay::slot().Install(this);
}

void FooterUICtrl::OnRemoved() {
  IFooterDisplay::slot().Uninstall(this);
  SingletoneBehaviour::OnRemoved();
}

// SetActive is called only when the state really changes.
void FooterUICtrl::SetVisibility(bool visible) {
  FooterUICtrl* self = instance();
  if (self != nullptr && self->_root != nullptr && self->_root->activeSelf() != visible)
    self->_root->SetActive(visible);
}

bool FooterUICtrl::isShown() const {
  return _root != nullptr && _root->activeSelf();
}

void FooterUICtrl::OpenWithAnim() {
  FooterUICtrl* self = instance();
  if (self != nullptr && self->_uiAnimator != nullptr) self->_uiAnimator->Open();
}

void FooterUICtrl::CloseWithAnim() {
  FooterUICtrl* self = instance();
  if (self != nullptr && self->_uiAnimator != nullptr) self->_uiAnimator->Close();
}

void FooterUICtrl::UpdateAll() {
  FooterUICtrl* self = instance();
  if (self == nullptr) return;
  self->UpdateBLevelDisplay();
  // Without animation, so a running count-up is dropped and the exact amount appears at once.
  self->UpdateMoneyDisplay(false);
  UpdateTurnDisplay();
}

void FooterUICtrl::UpdateBLevelDisplay() {
  const auto game = GameData::current();
  if (!game || !game->breederData) return;
  if (_breederLevelText != nullptr) _breederLevelText->text(std::to_string(game->breederData->level));
  // The rate from the breeder data goes straight into the fill amount of the gauge.
  if (_breederLevelGuage != nullptr) _breederLevelGuage->fillAmount(game->breederData->NextLevelNeedRate());
}

void FooterUICtrl::SetMoneyText(float value) {
  if (_moneyText == nullptr) return;
  // Halves round to even, as the count-up's display does.
  _moneyText->text(eng::sys::Format("{0:#,0}", static_cast<int64_t>(std::nearbyint(value))));
}

void FooterUICtrl::UpdateMoneyDisplay(bool withAnimation) {
  const auto game = GameData::current();
  if (!game || _moneyText == nullptr) return;
  if (!withAnimation) {
    // A count-up still running would overwrite the exact amount on its next step.
    _moneyCountUp.Kill();
    _moneyText->text(eng::sys::Format("{0:#,0}", game->GetMoney()));
    return;
  }
  _moneyCountUp.Kill();
  // Counting starts from the number on screen, not from a stored amount. If the text stands at
  // 1,200 halfway through an earlier count-up, the new one goes on from 1,200 without a jump.
  const auto start = static_cast<float>(Utility::ParseMoneyTextToInt(_moneyText->text()));
  const auto end = static_cast<float>(game->GetMoney());
  // Each step goes through SetMoneyText, which rounds the tween's float to a whole amount before
  // formatting it.
  _moneyCountUp = eng::Tween::Value(start, end, kMoneyCountUpSeconds, [this](float v) { SetMoneyText(v); })
                      .SetEase(eng::Ease::Linear)
                      .SetUpdate(eng::UpdateType::Fixed, true)
                      .SetTarget(this);
  // The sound accompanies gains only; a falling or unchanged amount moves silently, as does any
  // change while the mute flag is set.
  if (start < end && !*muteMoneyCountUpSE) {
    // Stops the loop of an earlier gain, so that two never sound over each other.
    if (_countUpSE) StopCoroutine(_countUpSE);
    _countUpSE = StartCoroutine(CoCountUpSE());
  }
}

// Plays one sound at once and then one about every 0.1 seconds until the count-up's length is used
// up. The wait is in real time, so a changed time scale does not slow the sounds.
eng::Routine FooterUICtrl::CoCountUpSE() {
  float t = kMoneyCountUpSeconds;
  while (t >= 0.f) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::CountUp);
    co_await eng::WaitForSecondsRealtime(0.1f);
    t -= 0.1f;
  }
}

void FooterUICtrl::UpdateTurnDisplay() {
  FooterUICtrl* self = instance();
  if (self == nullptr || self->_turnText == nullptr) return;
  // The old sequence must go before the text is touched, or its callbacks and fades would keep
  // changing the new text.
  self->_turnTextSeq.Kill();
  const auto game = GameData::current();
  if (!game || !game->currentDragon) {
    self->_turnText->text("---");
    // The killed sequence may have stopped in the middle of a fade, which would leave the dashes
    // faint or invisible.
    eng::SetColorAlpha(self->_turnText, 1.f);
    self->_turnTextStr1.clear();
    self->_turnTextStr2.clear();
    return;
  }
  self->_turnTextStr1 = Utility::MakeRemainContractTurnText(*game->currentDragon);
  self->_turnTextStr2 = Utility::MakeContractTurnProgressText(*game->currentDragon);
  eng::Text* text = self->_turnText;
  text->text(self->_turnTextStr1);
  // Starts transparent, since the sequence opens with a fade in.
  text->color(eng::Color{1.f, 1.f, 1.f, 0.f});
  auto get = [text] { return text->color().a; };
  auto set = [text](float a) { eng::SetColorAlpha(text, a); };
  auto fade = [&](float to) { return eng::Tween::To(get, set, to, 0.3f).SetEase(eng::Ease::Linear); };
  // Copied so that the callbacks own their strings; the sequence runs on long after this method
  // has returned.
  const std::string str1 = self->_turnTextStr1;
  const std::string str2 = self->_turnTextStr2;
  self->_turnTextSeq = eng::Sequence::Create();
  // One round shows each text for 3 seconds between fades of 0.3 seconds: 0.3 + 3 + 0.3 for the
  // remaining turns and the same for the progress, 7.2 seconds in all. Texts are swapped only at
  // alpha 0, and the last callback restores the first text for the next round.
  self->_turnTextSeq.Append(fade(1.f))
      .AppendInterval(3.f)
      .Append(fade(0.f))
      .AppendCallback([text, str2] { text->text(str2); })
      .Append(fade(1.f))
      .AppendInterval(3.f)
      .Append(fade(0.f))
      .AppendCallback([text, str1] { text->text(str1); });
  // A loop count of -1 repeats without end, until the next UpdateTurnDisplay kills the sequence.
  self->_turnTextSeq.SetLoops(-1).SetTarget(self);
}

// Sets all buttons at once: those in the set become usable, the others are disabled. Buttons whose
// node was not found are skipped.
void FooterUICtrl::SetInteractable(FooterMenu bits) {
  for (size_t i = 0; i < _menuButtons.size(); ++i) {
    if (_menuButtons[i].root() != nullptr) _menuButtons[i].SetInteractiveWithColor(Has(bits, i));
  }
}

void FooterUICtrl::SetActiveSceneButton(FooterMenu menu) {
  FooterUICtrl* self = instance();
  if (self == nullptr) return;
  self->_activeMenu = menu;
  for (size_t i = 0; i < self->_menuButtons.size(); ++i) {
    eng::GameObject* root = self->_menuButtons[i].root();
    auto* image = root ? root->GetComponent<eng::Image>() : nullptr;
    if (image == nullptr) continue;
    // Compared for equality, so a combination of several bits highlights no button and returns
    // them all to the inactive look.
    const bool active = menu == Bit(i);
    eng::Sprite* activeSprite =
        i < self->_activeSceneButtonSprites.size() ? self->_activeSceneButtonSprites[i] : nullptr;
    // If no active sprite is listed for this index, the button keeps its inactive one even when
    // selected.
    image->sprite(active && activeSprite ? activeSprite : self->_nonActiveSceneButtonSprites[i]);
  }
}

// Touches only the marks named in the set, leaving the others as they are; this differs from
// SetInteractable, which writes to every button.
void FooterUICtrl::SetMenuExclamation(FooterMenu bits, bool active) {
  for (size_t i = 0; i < _menuExlamMarks.size(); ++i) {
    if (Has(bits, i) && _menuExlamMarks[i] != nullptr) _menuExlamMarks[i]->gameObject()->SetActive(active);
  }
}

// Builds the set from the marks' own active flags, so no separate record has to be kept in step.
// Marks on buttons 0 and 2 give 1 + 4 = 5.
FooterMenu FooterUICtrl::GetActiveMenuExclamation() const {
  int32_t bits = 0;
  for (size_t i = 0; i < _menuExlamMarks.size(); ++i) {
    if (_menuExlamMarks[i] != nullptr && _menuExlamMarks[i]->gameObject()->activeSelf()) bits |= 1 << i;
  }
  return static_cast<FooterMenu>(bits);
}

// Expects exactly one menu bit; a combination or an empty set gives none.
UIButton* FooterUICtrl::GetMenuButton(FooterMenu menu) const {
  for (size_t i = 0; i < _menuButtons.size(); ++i) {
    if (menu == Bit(i)) return _menuButtons[i].button();
  }
  return nullptr;
}

const std::string& FooterUICtrl::moneyText() const {
  return _moneyText ? _moneyText->text() : kNoText;
}
const std::string& FooterUICtrl::levelText() const {
  return _breederLevelText ? _breederLevelText->text() : kNoText;
}
const std::string& FooterUICtrl::turnText() const {
  return _turnText ? _turnText->text() : kNoText;
}

// Shared by all four buttons. From another scene it changes to the target; when the target is
// already running, it takes the UI back to its default layer instead.
void FooterUICtrl::ChangeTo(SceneName target) {
  SceneSystem* scenes = SceneSystem::instance();
  if (scenes == nullptr) return;
  if (SceneSystem::GetCurrentSceneName() != target) {
    scenes->ChangeScene(target, true);
    return;
  }
  SceneCtrl* ctrl = SceneSystem::GetCurrent<SceneCtrl>();
  UICtrl* ui = ctrl ? ctrl->uiCtrl() : nullptr;
  if (ui == nullptr) return;
  UILayer* layer = ui->currentLayer();
  // The current layer has the say: when it does not allow the change, the click has no effect.
  if (layer != nullptr && layer->CanChangeToDefault()) ui->Change(ui->defaultUILayerName());
}

void FooterUICtrl::OnClickGardenButton() {
  ChangeTo(SceneName::Garden);
}

void FooterUICtrl::OnClickAdventureButton() {
  const auto game = GameData::current();
  // Without a current dragon the button does nothing.
  if (!game || !game->currentDragon) return;
  // An adventure whose last destination still has time left leads to it; otherwise to the world map.
  const bool going = game->advData && game->advData->IsGoingDestination();
  ChangeTo(going ? SceneName::ADV : SceneName::World);
}

void FooterUICtrl::OnClickBattleButton() {
  ChangeTo(SceneName::Areana);
}

void FooterUICtrl::OnClickMISCButton() {
  ChangeTo(SceneName::MISC);
}
