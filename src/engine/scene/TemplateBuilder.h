/// Makes the objects and components that a flattened template describes, and sets their values. It runs no hook.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DataNode.h"

namespace q7 {

class TemplateBuilder {
public:
    /// The flattened file. Absent if it is missing or broken, which is logged.
    static DataNode Read(const std::string& file);
    static DataNode ReadScene(const std::string& name) { return Read("scenes/" + name); }

    /// `file` is for the error messages.
    explicit TemplateBuilder(std::string file) : m_File(std::move(file)) {}

    SceneObject& Build(const std::string& name, DataNode description, SceneObject* parent);
    std::vector<SceneObject*> BuildRoots(DataNode scene);

private:
    struct Unloaded {
        Component* component;
        std::string_view type;
        DataNode fields;
    };

    SceneObject& Make(const std::string& name, DataNode description, SceneObject* parent);
    void Apply(SceneObject& object, std::string_view key, DataNode value);
    void AddComponents(SceneObject& object, DataNode components);
    /// Comes last, so that references can point anywhere in the tree.
    void LoadFields();

    std::string m_File;
    std::vector<Unloaded> m_Unloaded;
};

}  // namespace q7
