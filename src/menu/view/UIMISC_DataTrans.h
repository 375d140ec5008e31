#pragma once
// The data-transfer screen: after the notice and a password, the save files are packed and uploaded
// under "a/" + backup code on the cloud client's worker, and the user id and password are shown to
// write down or copy. While a transfer of the last 30 days is on record it is shown and can be deleted.
#include <cstdint>
#include <memory>
#include <string>

#include "app/UILayer.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "savedata/S3Uploader.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class InputField;
class Text;
}  // namespace eng

namespace MISC {

class UIMISC_DataTrans : public UILayer {
 public:
  enum class Progress : int32_t { Waiting = 0, Successed = 1, Failed = 2 };

  // The notice: Decide is offered once the notice page has been opened since the panel showed.
  class Panel1 {
   public:
    enum class Result : int32_t { None = 0, Start = 1, Cancel = 2 };
    explicit Panel1(eng::GameObject* root);
    void Open();
    void Close();
    void OnClickConfirm();
    void OnClickDecide() { _result = Result::Start; }
    void OnClickClose() { _result = Result::Cancel; }
    Result result() const { return _result; }

   private:
    eng::GameObject* _root = nullptr;
    ButtonProxy _decideButton;
    Result _result = Result::None;
  };

  // The password: Yes is offered only for a password the transfer accepts.
  class Panel2 {
   public:
    enum class Result : int32_t { None = 0, Cancel = 1, Done = 2 };
    explicit Panel2(eng::GameObject* root);
    void Open();
    void Close();
    void OnInputValueChanged(const std::string& text);
    void OnClickYes() { _result = Result::Done; }
    void OnClickNo() { _result = Result::Cancel; }
    std::string password() const;
    Result result() const { return _result; }

   private:
    eng::GameObject* _root = nullptr;
    eng::InputField* _passwdField = nullptr;
    ButtonProxy _yesButton;
    Result _result = Result::None;
  };

  // The credentials of the stored code, to write down or copy.
  class Panel3 {
   public:
    enum class Result : int32_t { None = 0, Close = 1 };
    explicit Panel3(eng::GameObject* root);
    void Open();
    void Close();
    void OnClickCopy();
    void OnClickClose() { _result = Result::Close; }
    Result result() const { return _result; }

   private:
    eng::GameObject* _root = nullptr;
    eng::Text* _userIDText = nullptr;
    eng::Text* _passwordText = nullptr;
    Result _result = Result::None;
  };

  // The wait between the tries of the cloud clients it makes; empty: the client's own.
  static inline eng::ProcessStatic<S3Uploader::RetryWait> retryWait{};

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;
  void OnClickClose();

  Progress progress() const { return _progress; }

 private:
  eng::Routine CoOpen();
  eng::Routine CoUpload(std::string userID, std::string password);
  eng::Routine CoDelete(std::string userID, std::string password);
  void MakeClient();
  void DestroyClient();

  std::unique_ptr<Panel1> _panel1;
  std::unique_ptr<Panel2> _panel2;
  std::unique_ptr<Panel3> _panel3;
  eng::Ref<S3Uploader> _s3uploader;
  Progress _progress = Progress::Waiting;
  bool _cloudSucceeded = false;
};

}  // namespace MISC
