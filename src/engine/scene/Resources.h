#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

/// What the game loads by name: templates and data assets, which content registers and which are built on
/// first use and then kept, and the files of the asset folder. Asking for one that is missing is a fault.
class Resources : public Service<Resources> {
public:
    /// Fills in the template's root, which already bears the template's name.
    using TemplateBuilder = std::function<void(Node& root)>;

    explicit Resources(std::filesystem::path assetFolder);
    ~Resources();

    void addTemplate(std::string name, TemplateBuilder builder);
    bool hasTemplate(const std::string& name) const { return templates_.contains(name); }
    std::vector<std::string> templateNames() const;

    /// A tree that never comes to life: read it, or `instantiate` it. Null when it is missing.
    Node* loadTemplate(const std::string& name);
    /// The component on the template's root.
    template <class T>
    T* loadTemplate(const std::string& name) {
        Node* root = loadTemplate(name);
        return root ? root->find<T>() : nullptr;
    }

    /// `T` is the type by which the asset is loaded, so for a class hierarchy its base.
    template <class T>
    void addAsset(std::string name, std::function<std::shared_ptr<T>()> make) {
        assets_[{typeid(T).name(), std::move(name)}] = {std::move(make), nullptr};
    }
    template <class T>
    bool hasAsset(const std::string& name) const {
        return assets_.contains({typeid(T).name(), name});
    }
    template <class T>
    std::shared_ptr<T> loadAsset(const std::string& name) {
        return std::static_pointer_cast<T>(loadAsset({typeid(T).name(), name}));
    }

    const std::filesystem::path& assetFolder() const { return assetFolder_; }
    /// The file `name`, or `name`.txt, below the asset folder. Not finding one is no fault.
    std::optional<std::string> loadText(const std::string& name) const;

private:
    struct Template {
        TemplateBuilder build;
        Node* root = nullptr;
    };
    struct Asset {
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> made;
    };
    using TypeAndName = std::pair<std::string, std::string>;

    std::shared_ptr<void> loadAsset(const TypeAndName& key);

    std::filesystem::path assetFolder_;
    std::unique_ptr<Node> library_;
    std::map<std::string, Template> templates_;
    std::map<TypeAndName, Asset> assets_;
};

inline Resources& resources() {
    return Resources::current();
}

/// Instantiates the template of that name, which must exist.
Node& instantiate(const std::string& templateName, Node* parent);

/// Instantiates the tree of a component's node, and returns the copy's component.
template <std::derived_from<Component> T>
T& instantiate(const T& original, Node* parent) {
    return instantiate(original.node(), parent).template get<T>();
}
