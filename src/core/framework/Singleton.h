/// The base of a component that exists once and is found, or else made, when first asked for.
#pragma once

#include "engine/scene/Scenes.h"

namespace q7 {

template <class T>
class Singleton : public Component {
public:
    /// One that has to be made survives scene changes; one found in the scene goes with it.
    static Ref<T> Instance() {
        if (!_instance) _instance = Scenes::FindComponent<T>();
        if (!_instance) {
            const Ref<SceneObject> holder = SceneObject::Create("[]");
            holder->MakePersistent();
            _instance = holder->AddComponent<T>();
        }
        return _instance;
    }
    static void SetInstance(Ref<T> instance) { _instance = instance; }

private:
    static inline Ref<T> _instance;
};

}  // namespace q7
