/*
 * Looks up templates and assets by name, builds each on its first request and hands out the kept
 * result afterwards. Template roots hang below a library node of their own, apart from the running
 * scene. Text files are read anew on every call.
 */
#include "engine/scene/Resources.h"

#include <fstream>
#include <iterator>

#include "engine/draw/Screen.h"

Resources::Resources(std::filesystem::path assetFolder)
    : assetFolder_(std::move(assetFolder)), library_(new Node("")) {
    library_->setSize(Screen::kDesignSize);
}

Resources::~Resources() = default;

void Resources::addTemplate(std::string name, TemplateBuilder builder) {
    templates_[std::move(name)] = {std::move(builder)};
}

std::vector<std::string> Resources::templateNames() const {
    std::vector<std::string> names;
    names.reserve(templates_.size());
    for (const auto& entry : templates_) names.push_back(entry.first);
    return names;
}

Node* Resources::loadTemplate(const std::string& name) {
    const auto entry = templates_.find(name);
    if (entry == templates_.end()) {
        reportFault("Missing template \"{}\"", name);
        return nullptr;
    }
    auto& [build, root] = entry->second;
    if (!root) {
        // `root` refers into the map entry, so it is set before the builder runs: a builder that
        // asks for its own template gets the unfinished root instead of recursing.
        root = &library_->addChild(name);
        build(*root);
    }
    return root;
}

std::shared_ptr<void> Resources::loadAsset(const TypeAndName& key) {
    const auto entry = assets_.find(key);
    if (entry == assets_.end()) {
        reportFault("Missing asset \"{}\"", key.second);
        return nullptr;
    }
    auto& [make, made] = entry->second;
    // A `make` that returned null is called again on the next request.
    if (!made) made = make();
    return made;
}

std::optional<std::string> Resources::loadText(const std::string& name) const {
    // The exact name wins: "intro" is tried before "intro.txt", and a folder called "intro" is
    // passed over.
    for (const char* extension : {"", ".txt"}) {
        const std::filesystem::path path = assetFolder_ / (name + extension);
        if (!std::filesystem::is_regular_file(path)) continue;
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    return std::nullopt;
}

Node& instantiate(const std::string& templateName, Node* parent) {
    const Node* original = resources().loadTemplate(templateName);
    if (!original) throw std::runtime_error("Cannot instantiate \"" + templateName + "\"");
    return instantiate(*original, parent);
}
