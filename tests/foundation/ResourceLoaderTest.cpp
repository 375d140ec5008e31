/*
 * Checks asset loading at two levels: ResourceLoader, which caches by path, and SpriteManager,
 * which hands out sprite atlases by id. Assets are overlaid in the asset store, whose load count
 * per path shows whether a request was answered from the cache. The later tests cover searches
 * over several atlases and the lifetime of sprites already handed out.
 */
#include <gtest/gtest.h>

#include "app/SpriteManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/test/EngineTest.h"
#include "foundation/ResourceLoader.h"

namespace {

class ResourceLoaderTest : public eng::test::EngineTest {
 protected:
  eng::AssetStore& store() { return eng::AssetStore::instance(); }
};

TEST_F(ResourceLoaderTest, CachesByPathIncludingMisses) {
  store().Overlay("Text/rights", "all rights", ".txt");
  auto* a = ResourceLoader::Load<eng::TextAsset>("Text/rights");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(ResourceLoader::Load<eng::TextAsset>("Text/rights"), a);
  EXPECT_EQ(store().fileLoads("Text/rights"), 1);

  EXPECT_EQ(ResourceLoader::Load<eng::TextAsset>("Text/none"), nullptr);
  EXPECT_EQ(ResourceLoader::Load<eng::TextAsset>("Text/none"), nullptr);
  // The miss itself is cached, so the second request never reaches the store. Unload forgets it,
  // and the next request raises the count to 2.
  EXPECT_EQ(store().fileLoads("Text/none"), 1);
  ResourceLoader::Unload("Text/none");
  ResourceLoader::Load<eng::TextAsset>("Text/none");
  EXPECT_EQ(store().fileLoads("Text/none"), 2);

  // Another type than cached gives nothing and does not reload.
  EXPECT_EQ(ResourceLoader::Load<eng::SpriteAtlas>("Text/rights"), nullptr);
  EXPECT_EQ(store().fileLoads("Text/rights"), 1);
  // Unloading a path that was never loaded must simply return; there is nothing further to check.
  ResourceLoader::Unload("Never/loaded");
}

TEST_F(ResourceLoaderTest, AsyncLoadsComeFromTheCacheButNeverEnterIt) {
  store().Overlay("Text/a", "A", ".txt");
  auto* cached = ResourceLoader::Load<eng::TextAsset>("Text/a");
  auto fromCache = ResourceLoader::LoadAsync("Text/a");
  // A cached asset needs no request, so the handler is finished at once.
  EXPECT_EQ(fromCache.request(), nullptr);
  EXPECT_TRUE(fromCache.isDone());
  EXPECT_EQ(fromCache.Get<eng::TextAsset>(), cached);

  store().Overlay("Text/b", "B", ".txt");
  auto handler = ResourceLoader::LoadAsync("Text/b");
  ASSERT_NE(handler.request(), nullptr);
  // An uncached load is still pending on return and needs engine steps to finish, here at most
  // three. Until then its text shows a null object.
  EXPECT_FALSE(handler.isDone());
  EXPECT_EQ(handler.ToString(), "path:Text/b, obj:null");
  ASSERT_TRUE(StepUntil([&] { return handler.isDone(); }, 3));
  ASSERT_NE(handler.Get<eng::TextAsset>(), nullptr);
  EXPECT_EQ(handler.Get<eng::TextAsset>()->text(), "B");
  EXPECT_EQ(handler.ToString(), "path:Text/b, obj:eng::TextAsset");
  ResourceLoader::Unload("Text/b");
  // The handler keeps its own hold on the asset, so unloading the path doesn't take it away.
  EXPECT_NE(handler.Get<eng::TextAsset>(), nullptr);
  EXPECT_NE(ResourceLoader::Load<eng::TextAsset>("Text/b"), nullptr);
}

class SpriteManagerTest : public eng::test::EngineTest {
 protected:
  // Every atlas also gets a sprite called shared, which lets a test see which atlas a search used.
  void AddAtlas(const char* path, const char* spriteName) {
    eng::AssetStore::instance().Overlay(
        path, std::string(R"({"$type": "SpriteAtlas", "sprites": [{"name": ")") + spriteName +
                  R"(", "rect": [0, 0, 32, 32]}, {"name": "shared", "rect": [0, 0, 8, 8]}]})");
  }
};

TEST_F(SpriteManagerTest, NothingBeforeTheManagerExists) {
  // Without a manager component in the scene, a request gives null or an empty result instead of
  // failing.
  EXPECT_EQ(SpriteManager::GetOrLoadAtlas(SpriteAtlasID::Common), nullptr);
  EXPECT_FALSE(SpriteManager::GetOrLoadAtlasMulti({SpriteAtlasID::Common}));
}

TEST_F(SpriteManagerTest, SecondNamesShareAnAtlasAndMultiSearchesInOrder) {
  eng::GameObject::Create("Sprites")->AddComponent<SpriteManager>();
  AddAtlas("SpriteAtlas/IconsP", "rod_01");
  AddAtlas("SpriteAtlas/IconsB", "icon_b");
  // RodIcon is a second id for the IconsP atlas, so both give the very same object and not two
  // copies.
  EXPECT_EQ(SpriteManager::GetOrLoadAtlas(SpriteAtlasID::RodIcon),
            SpriteManager::GetOrLoadAtlas(SpriteAtlasID::IconsP));

  auto multi = SpriteManager::GetOrLoadAtlasMulti({SpriteAtlasID::IconsB, SpriteAtlasID::IconsP});
  ASSERT_TRUE(multi);
  eng::Sprite* shared = multi->GetSprite("shared");
  // IconsB is listed first, so its copy of the shared sprite wins. The rod sprite exists only in
  // IconsP and is found on the second try.
  EXPECT_EQ(shared, SpriteManager::GetOrLoadAtlas(SpriteAtlasID::IconsB)->GetSprite("shared"));
  EXPECT_NE(multi->GetSprite("rod_01"), nullptr);
  EXPECT_EQ(multi->GetSprite("absent"), nullptr);

  // A missing atlas hands out nothing.
  SpriteAtlas* missing = SpriteManager::GetOrLoadAtlas(SpriteAtlasID::Pendant);
  // The wrapper object exists even when its asset doesn't, so a caller has to check hasAtlas or
  // the returned sprite, not just the pointer.
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->hasAtlas());
  EXPECT_EQ(missing->GetSprite("rod_01"), nullptr);
}

TEST_F(SpriteManagerTest, HandedOutSpritesOutliveAReleasedAtlas) {
  AddAtlas("SpriteAtlas/Person", "npc_0601");
  SpriteAtlas atlas("SpriteAtlas/Person");
  eng::Sprite* sprite = atlas.GetSprite("npc_0601");
  ASSERT_NE(sprite, nullptr);
  // From here the loader's cache no longer holds the atlas. The sprite and its texture must stay
  // valid through the SpriteAtlas object, which also returns the same pointer when asked again.
  ResourceLoader::Unload("SpriteAtlas/Person");
  EXPECT_EQ(sprite->name(), "npc_0601");
  EXPECT_FLOAT_EQ(sprite->rect.width, 32.f);
  ASSERT_NE(sprite->texture, nullptr);
  EXPECT_GE(sprite->texture->width, 32);
  EXPECT_EQ(atlas.GetSprite("npc_0601"), sprite);
}
}  // namespace
