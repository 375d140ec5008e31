#pragma once
// The rank match's star panel on the result's first screen: the stars of the rank's track, the rank
// icon with its change, the remark and the Next button.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace eng {
class ClipAnimation;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class UIAnimator;

namespace Result {

class PvPStarPanel {
 public:
  class StarItem {
   public:
    void Initialize(eng::Transform* node);
    void SetShowFront(bool show);
    void PlayOpen();
    void PlayVanish();
    void PlayClose();
    void PlayWholeOpen();
    void PlayWholeVanishRankup();
    void PlayWholeVanishRankdown();
    float GetRootAnimationLength() const;
    bool IsActive() const;
    bool IsFrontActive() const;
    void SetActive(bool active);

   private:
    eng::GameObject* _root = nullptr;
    eng::ClipAnimation* _rootAnimation = nullptr;
    eng::ClipAnimation* _frontAnimation = nullptr;
    eng::Image* _frontImg = nullptr;
    eng::Image* _flushImg = nullptr;
  };

  // Binds the panel below its node and hides it.
  void Initialize(eng::Transform* node);
  void SetActive(bool active);
  void SetRankIcon(int32_t rank);
  void SetupStarsShow(int32_t showStar, int32_t maxStar);
  eng::Routine CoOpenGet(int32_t oldStar, int32_t newStar, int32_t getStar, int32_t maxStar, int32_t conWin,
                         bool canRankUp);
  eng::Routine CoOpenLose(int32_t oldStar, int32_t newStar, int32_t loseStar, int32_t maxStar, bool canRankDown);
  eng::Routine CoOpenRankUp(int32_t newRank, int32_t oldMaxStar, int32_t newMaxStar);
  eng::Routine CoOpenRankDown(int32_t newRank, int32_t oldMaxStar, int32_t newMaxStar);
  eng::Routine CoChangeRankIcon(int32_t newRank, bool rankup);
  eng::Routine CoChangeStarNum(int32_t maxStar, bool rankup);
  // Until Next is pressed or the back-key test holds.
  eng::Routine CoWaitButtonPush(std::function<bool()> backKeyPressed);
  void SetButtonInteractive(bool on);
  void OnClickNext() { _buttonPushed = true; }

  const std::vector<StarItem>& items() const { return _items; }
  const std::string& text() const;

 private:
  int32_t StarCount() const { return static_cast<int32_t>(_items.size()); }
  eng::Routine CoShow();
  void SetText(const std::string& text);

  eng::GameObject* _root = nullptr;
  UIAnimator* _uiAnimator = nullptr;
  std::vector<StarItem> _items;
  eng::Text* _text1 = nullptr;
  ButtonProxy _button;
  eng::Image* _rankIconFront = nullptr;
  eng::Image* _rankIconBack = nullptr;
  eng::ClipAnimation* _rankIconAnimation = nullptr;
  bool _buttonPushed = false;
};

}  // namespace Result
