#pragma once

#include "engine/core/component.h"

/// What is on the screen now.
///
/// A `path` names objects that are active: "Receive", or "Dialog/Row/Receive", where each name is at any depth below
/// the one before. "(Clone)" is ignored, and "Row#2" is the second match, in the order of the hierarchy.
namespace tunora::journey::Sight {

std::vector<Ref<GameObject>> FindAll(std::string_view path);
/// The objects of the visible texts that contain `part`.
std::vector<Ref<GameObject>> FindTexts(std::string_view part);
/// All the texts at and below the object, joined by line breaks.
std::string TextsOf(const GameObject& object);

Vec2 CenterOf(const GameObject& object);
/// What a finger at that point would touch first, or none.
Ref<GameObject> TopmostAt(Vec2 screenPoint);
/// Whether a finger at the object's centre would reach it, a part of it, or the control that it is a part of.
bool IsTouchable(const GameObject& object);

/// The objects that draw something in this frame, back to front, as the frame paints them: the cameras' in their
/// order, then the overlays. An object hidden by its canvas groups draws nothing.
std::vector<Ref<GameObject>> DrawnInOrder();

/// The active objects, one to a line, with their texts.
std::string DescribeTree();

}  // namespace tunora::journey::Sight
