/*
 * Lays out an episode's text as a scrollable column of blocks cloned from two hidden templates.
 * OnOpen turns the episode's story rows into blocks and stacks them downwards, each Add method
 * returning the height it used. The clones are collected in _instanceList, and OnClose destroys
 * them so that the next opening starts with an empty column. Closing returns to the album top with
 * a flag that makes its story list reopen at the episodes.
 */
#include "menu/view/UIMISC_AlbumStory.h"

#include <cmath>

#include "app/HeaderUICtrl.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/Episode.h"
#include "masterdata/Person.h"
#include "masterdata/Story.h"
#include "menu/AlbumStoryBlocks.h"
#include "menu/view/MISCCtrl.h"
#include "menu/view/UIMISC_AlbumTop.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/ButtonProxy.h"
#include "ui/TextMeasure.h"

namespace MISC {

eng::ProcessStatic<UIMISC_AlbumStory::StartParam> UIMISC_AlbumStory::_startParam;

namespace {
// Gives 0 for a null transform or one that is not a RectTransform.
float HeightOf(eng::Transform* t) {
  auto* rect = dynamic_cast<eng::RectTransform*>(t);
  return rect != nullptr ? rect->rect().height : 0.f;
}
void SetText(eng::Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}
}  // namespace

void UIMISC_AlbumStory::OnInitialize(eng::GameObject* root) {
  eng::Transform* win = Layout::Require(root->transform(), "Mover/Win");
  auto* scroll = win != nullptr ? Layout::RequireInChildren<eng::ScrollRect>(win, "story scroll view") : nullptr;
  _contentsRoot = scroll != nullptr ? scroll->content : nullptr;
  if (_contentsRoot != nullptr) {
    _lineTemplate = Layout::RequireNode(_contentsRoot, "Line");
    _buttonTemplate = Layout::RequireNode(_contentsRoot, "LineButton");
  }
  // The templates stay in the content as sources for Clone, hidden so that they do not show up as
  // blocks themselves.
  for (eng::GameObject* go : {_lineTemplate, _buttonTemplate})
    if (go != nullptr) go->SetActive(false);
  ButtonProxy(Layout::RequireNode(root->transform(), "Mover/CloseButton"), [this] { OnClickClose(); });
}

void UIMISC_AlbumStory::OnOpen() {
  HeaderUICtrl::SetMenuWinText(startParam().episodeName);
  HeaderUICtrl::SetVisibilityMenuWin(true);
  const MasterData::Episode* episode = startParam().mstEpisode;
  // Without an episode the block builder gets an empty row list.
  const auto blocks = BuildAlbumStoryBlocks(episode ? MasterData::Story::Select(episode->id())
                                                    : std::vector<const MasterData::Story*>{});
  float offset = 0.f;
  for (const AlbumStoryBlock& block : blocks) {
    // A block with a picture number above 0 becomes a button that opens the picture; the others
    // become text.
    const float height = block.picture > 0 ? AddButtonBlock(block, offset) : AddTextBlock(block, offset);
    // Offsets run downwards as negative y. With heights 40 and 60, the first block sits at 0, the
    // second at -(40 + kBlockSpacing), and the final offset is -(100 + 2 * kBlockSpacing).
    offset -= height + kBlockSpacing;
  }
  if (_contentsRoot == nullptr) return;
  // The content height is the size of the final offset, so it includes the spacing after the last
  // block.
  _contentsRoot->sizeDelta({_contentsRoot->sizeDelta().x, std::fabs(offset)});
  // Puts the scroll position back to the top, as the content node is reused between episodes.
  _contentsRoot->anchoredPosition({_contentsRoot->anchoredPosition().x, 0.f});
}

void UIMISC_AlbumStory::OnClose() {
  startParam().Clear();
  for (eng::GameObject* go : _instanceList) eng::Destroy(go);
  // Emptied along with the destruction, so no pointer to a destroyed clone is kept.
  _instanceList.clear();
  HeaderUICtrl::SetVisibilityMenuWin(false);
}

bool UIMISC_AlbumStory::OnPushBackKey() {
  OnClickClose();
  return true;
}

eng::GameObject* UIMISC_AlbumStory::Clone(eng::GameObject* source, float offset) {
  if (source == nullptr || _contentsRoot == nullptr) return nullptr;
  eng::GameObject* go = eng::Instantiate(source, _contentsRoot, false);
  // The copy is made from an inactive template, so it has to be switched on.
  go->SetActive(true);
  if (auto* rect = dynamic_cast<eng::RectTransform*>(go->transform()))
    rect->anchoredPosition({rect->anchoredPosition().x, offset});
  // Registered here so that OnClose destroys every clone, whichever kind of block it became.
  _instanceList.push_back(go);
  return go;
}

float UIMISC_AlbumStory::AddTextBlock(const AlbumStoryBlock& block, float offset) {
  eng::GameObject* go = Clone(_lineTemplate, offset);
  // A failed clone takes up no height; OnOpen still adds the spacing.
  if (go == nullptr) return 0.f;
  eng::Transform* t = go->transform();
  const MasterData::Person* person =
      block.speaker != MasterEnum::Person::None ? MasterData::Person::Select(block.speaker) : nullptr;
  auto* speaker = Layout::Require<eng::Text>(t, "Speaker");
  // Three cases: a known person shows their name, a block without a speaker shows the narrator
  // label, and a speaker with no master row shows an empty name.
  SetText(speaker, person                                      ? person->name().current
                   : block.speaker == MasterEnum::Person::None ? LTX::MISC_Album_Story_SpeakerNarrator()
                                                               : "");
  if (auto* image = Layout::Require<eng::Image>(t, "Image")) {
    // The speaker atlas is requested only for a person with an icon; otherwise the image is
    // hidden.
    SpriteAtlas* atlas =
        person && !person->speakerIcon().empty() ? SpriteManager::GetOrLoadAtlas(SpriteAtlasID::Speaker) : nullptr;
    image->gameObject()->SetActive(atlas != nullptr);
    if (atlas != nullptr) image->sprite(atlas->GetSprite(person->speakerIcon()));
  }
  auto* text = Layout::Require<eng::Text>(t, "Text");
  SetText(text, block.text);
  // Measured after both texts are set, since the preferred height depends on their content.
  const float speakerHeight = speaker ? TextMeasure::PreferredHeight(*speaker) : 0.f;
  const float textHeight = text ? TextMeasure::PreferredHeight(*text) : 0.f;
  // The text runs below the speaker's name, as tall as its lines.
  if (eng::RectTransform* rect = text ? text->rectTransform() : nullptr) {
    rect->sizeDelta({rect->sizeDelta().x, textHeight});
    rect->anchoredPosition({rect->anchoredPosition().x, -speakerHeight});
  }
  // With a name 30 high and a text 90 high, the text starts at -30 and the block is 120 high.
  const float height = speakerHeight + textHeight;
  if (auto* rect = dynamic_cast<eng::RectTransform*>(t)) rect->sizeDelta({rect->sizeDelta().x, height});
  return height;
}

float UIMISC_AlbumStory::AddButtonBlock(const AlbumStoryBlock& block, float offset) {
  eng::GameObject* go = Clone(_buttonTemplate, offset);
  if (go == nullptr) return 0.f;
  SetText(Layout::Require<eng::Text>(go->transform(), "Text"), LTX::MISC_Album_Story_Illustration());
  eng::Transform* button = Layout::Require(go->transform(), "Button");
  // Copied for the button's action, which outlives the block list local to OnOpen.
  const int32_t picture = block.picture;
  ButtonProxy(
      button ? button->gameObject() : nullptr, [picture] { IStoryStage::slot().current()->OpenAlbumPicture(picture); },
      LTX::MISC_Album_Story_DisplayButton());
  // The button's height counts as the block's height, and a missing button counts as 0.
  return HeightOf(button);
}

void UIMISC_AlbumStory::OnClickClose() {
  // StoryScrollListStuff::OnOpen reads this flag to restore the episode list instead of starting
  // at the events.
  UIMISC_AlbumTop::startParam().backFromAlbumStory = true;
  ChangeUI(MISCCtrl::UILayer_AlbumTop);
}

}  // namespace MISC
