#pragma once
// The story presentation of the common UI: the story message in pages, the black bands, the story
// pictures, the event title card, the tutorial window and the tutorial's tap arrows. It installs the
// story player's screen while it exists.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/IEventStory.h"
#include "engine/anim/Tween.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineTask.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/SingletoneBehaviour.h"
#include "ui/UIButton.h"

namespace eng {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace eng
namespace MasterData {
class Event;
}  // namespace MasterData
class EventStage;
class StoryStage;
class TapArrow;
class UIAnimator;

class StoryUICtrl : public SingletoneBehaviour<StoryUICtrl>, public IEventStory, public UIButton::TapArrowMaker {
  ENG_COMPONENT(StoryUICtrl)

 public:
  enum class PictStatus : int32_t { Closed = 0, Opening = 1, Opened = 2, Closing = 3 };

  // The tutorial window: one tutorial page over any screen.
  class TutorialModule {
   public:
    TutorialModule(StoryUICtrl* owner, eng::Transform* root);

    void Show(MasterEnum::Tutorial id, std::function<void()> onEnd);
    void Close();
    void SetActive(bool active);
    bool showing() const { return _showing; }
    // The page on screen, none between pages.
    const eng::GameObject* page() const { return _page.get(); }

   private:
    eng::Routine CoShow(MasterEnum::Tutorial id);

    StoryUICtrl* _owner;
    eng::Transform* _rootTrans;
    bool _showing = false;
    eng::Ref<eng::GameObject> _page;
    eng::RawImage* _inputGuard = nullptr;
    std::function<void()> _endCallback;
    bool _forceClose = false;
  };

  StoryUICtrl();
  ~StoryUICtrl() override;

  void ShowMessage(std::string text, MasterEnum::Person speaker);
  eng::Routine CoShowMessage(std::string text, MasterEnum::Person speaker);
  bool showingMessage() const { return _showingMessage; }

  void OpenBlackBand();
  eng::Routine CoOpenBlackBand();
  // A negative duration is 1 s; 0 closes at once.
  void CloseBlackBand(float duration);
  eng::Routine CoCloseBlackBand(float duration);
  bool blackBandAnimating() const { return _blackBandAnimating; }

  void OpenPicture(int32_t id, bool forAlbum);
  void ClosePicture();
  bool isPictOpenCompletely() const { return _pictStatus == PictStatus::Opened; }
  bool isPictCloseCompletely() const { return _pictStatus == PictStatus::Closed; }
  PictStatus pictStatus() const { return _pictStatus; }

  eng::Routine CoShowEventTitle(const MasterData::Event& row);
  eng::Routine CoShowEventTitle(std::string title);

  bool ShowTutorialIfNeverShow(MasterEnum::Tutorial id, std::function<void()> onEnd);
  void ShowTutorial(MasterEnum::Tutorial id, std::function<void()> onEnd);
  void CloseTutorial() override;
  bool showingTutorial() const { return _tutorialModule && _tutorialModule->showing(); }

  TapArrow* InstantiateTapArrow(UIButton* button) override;

  bool isPlayingEpisode() const override;
  void BeginEventStory(int32_t position, MasterEnum::Event id, MasterEnum::Episode episode,
                       std::shared_ptr<EventData::HappenEvent> happen) override;
  bool fastForwarding() const override;

  // A line each for what the presentation shows (bands, picture, event title, tutorial page) for the
  // text front end; none when it shows nothing.
  std::vector<std::string> Describe() const;

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;
  void OnRemoved() override;

 private:
  eng::Routine CoOpenPicture(int32_t id, bool forAlbum);
  eng::Routine CoClosePicture();
  void SetBandY(float top, float bottom);

  eng::GameObject* _pictRoot = nullptr;
  UIAnimator* _pictAnimator = nullptr;
  eng::Image* _pictImage = nullptr;
  std::string _loadedPictPath;
  std::unique_ptr<eng::Sprite> _pictSprite;
  eng::Coroutine _coOpenPicture;
  eng::Coroutine _coClosePicture;
  eng::RawImage* _pictInputGuard = nullptr;
  eng::Tween _pictGuardFade;
  PictStatus _pictStatus = PictStatus::Closed;
  bool _showingMessage = false;
  eng::GameObject* _blackBandRoot = nullptr;
  eng::Image* _blackBandTop = nullptr;
  eng::Image* _blackBandBottom = nullptr;
  eng::RectTransform* _blackBandTopTrans = nullptr;
  eng::RectTransform* _blackBandBottomTrans = nullptr;
  eng::Tween _blackBandTween;
  bool _blackBandAnimating = false;
  std::unique_ptr<TutorialModule> _tutorialModule;
  eng::GameObject* _tapArrowTemplate = nullptr;
  eng::GameObject* _eventTitleRoot = nullptr;
  eng::Canvas* _eventTitleCanvas = nullptr;
  eng::CanvasGroup* _eventTitleCanvasGroup = nullptr;
  eng::Text* _eventTitleText = nullptr;
  eng::Tween _eventTitleFade;
  std::unique_ptr<StoryStage> _stage;
  std::unique_ptr<EventStage> _eventStage;
};
