#include <gtest/gtest.h>

#include <sstream>

#include "app/SystemObject.h"
#include "engine/core/GameObject.h"
#include "engine/test/EngineTest.h"
#include "frontend/TextFrontEnd.h"

namespace {
class TextFrontEndTest : public eng::test::EngineTest {};

TEST_F(TextFrontEndTest, PrintsTheActiveTreeOnlyWhenItChanges) {
  std::ostringstream out;
  TextFrontEnd front(out);
  auto* root = eng::GameObject::Create("Root");
  eng::GameObject::Create("Shown", root->transform());
  eng::GameObject::Create("Hidden", root->transform())->SetActive(false);
  front.AfterFrame();
  const std::string first = out.str();
  EXPECT_NE(first.find("    Shown\n"), std::string::npos) << first;
  EXPECT_EQ(first.find("Hidden"), std::string::npos) << first;

  front.AfterFrame();
  EXPECT_EQ(out.str(), first);

  *SystemObject::systemSetupDone = true;
  root->transform()->Find("Hidden")->gameObject()->SetActive(true);
  front.AfterFrame();
  const std::string second = out.str().substr(first.size());
  EXPECT_NE(second.find("system set-up done"), std::string::npos);
  EXPECT_NE(second.find("    Hidden\n"), std::string::npos) << second;
}
}  // namespace
