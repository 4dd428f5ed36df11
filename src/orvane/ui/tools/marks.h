// Marks on a template's objects, for a game's own tools. The framework does not read them.
#pragma once

#include <string>

#include "orvane/engine/scene/scene_object.h"

class ComponentMark : public Orvane::Component {
public:
    Orvane::Transform& Transform() const { return transform(); }
    /// The full name of the most telling engine class on its object: a button before its image.
    std::string ComponentName() const;
};

class SubUIMark : public Orvane::Component {
public:
    Orvane::Transform& Transform() const { return transform(); }
};

class PopPanelMark : public Orvane::Component {};
