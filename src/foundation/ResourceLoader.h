#pragma once
// The process-wide resource cache by path. A load always leaves an entry, an empty one too for a
// missing asset; only Unload removes it. Asynchronous loads never enter the cache.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"

class ResourceLoader {
 public:
  template <class T>
  static T* Load(std::string_view path) {
    return dynamic_cast<T*>(LoadObject(path));
  }

  class Handler {
   public:
    Handler() = default;
    Handler(std::string path, std::shared_ptr<eng::ResourceRequest> request, eng::Object* obj)
        : _path(std::move(path)), _request(std::move(request)), _obj(obj) {}

    const std::string& path() const { return _path; }
    const std::shared_ptr<eng::ResourceRequest>& request() const { return _request; }
    bool isDone() const;
    void Fetch();
    template <class T>
    T* Get() {
      Fetch();
      return dynamic_cast<T*>(_obj.get());
    }
    std::string ToString();

   private:
    std::string _path;
    std::shared_ptr<eng::ResourceRequest> _request;
    eng::Ref<eng::Object> _obj;
  };

  static Handler LoadAsync(std::string_view path);
  static void Unload(std::string_view path);

 private:
  static eng::Object* LoadObject(std::string_view path);
  static eng::ProcessStatic<std::map<std::string, eng::Ref<eng::Object>, std::less<>>> _resourceByPath;
};
