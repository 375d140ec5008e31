#pragma once
// An episode already seen, replayed in the album as scrolling text: a block per run of one speaker's
// lines, 30 units apart, and a button for each of its pictures.
#include <string>
#include <vector>

#include "app/UILayer.h"
#include "engine/core/ProcessStatic.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng
namespace MasterData {
class Episode;
}

namespace MISC {

struct AlbumStoryBlock;

class UIMISC_AlbumStory : public UILayer {
 public:
  struct StartParam {
    const MasterData::Episode* mstEpisode = nullptr;
    std::string episodeName;
    void Clear() { *this = {}; }
  };
  static StartParam& startParam() { return *_startParam; }
  static constexpr float kBlockSpacing = 30.f;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

 private:
  // The block's height.
  float AddTextBlock(const AlbumStoryBlock& block, float offset);
  float AddButtonBlock(const AlbumStoryBlock& block, float offset);
  eng::GameObject* Clone(eng::GameObject* source, float offset);
  void OnClickClose();

  static eng::ProcessStatic<StartParam> _startParam;
  eng::RectTransform* _contentsRoot = nullptr;
  eng::GameObject* _lineTemplate = nullptr;
  eng::GameObject* _buttonTemplate = nullptr;
  std::vector<eng::GameObject*> _instanceList;
};

}  // namespace MISC
