#pragma once
// Small levels built in code for the physics tests: boxes, balls, bodies and
// a probe that records the trigger contacts its object hears.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

namespace physics_tests {

/// Records "enter:<collider object>" and "stay:<collider object>" for each contact.
class ContactLog : public eng::Component {
public:
    std::vector<std::string> events;
    int Count(const std::string& event) const { return int(std::count(events.begin(), events.end(), event)); }
    void OnTriggerEnter(eng::Collider* other) override { events.push_back("enter:" + other->object().name); }
    void OnTriggerStay(eng::Collider* other) override { events.push_back("stay:" + other->object().name); }
};

class PhysicsTest : public testing_support::WorldTest {
protected:
    eng::Object* Box(const std::string& name, eng::Vec3 position, eng::Vec3 size, int layer = eng::Layers::kLevel,
                     eng::Object* parent = nullptr) {
        eng::Object* o = world().CreateObject(name, parent);
        o->SetPosition(position);
        o->layer = layer;
        o->AddComponent<eng::BoxCollider>()->size = size;
        return o;
    }
    eng::Object* Ball(const std::string& name, eng::Vec3 position, float radius, int layer = eng::Layers::kDefault) {
        eng::Object* o = world().CreateObject(name);
        o->SetPosition(position);
        o->layer = layer;
        o->AddComponent<eng::SphereCollider>()->radius = radius;
        return o;
    }
    eng::Rigidbody* Body(eng::Object* o, float mass = 1) {
        auto* body = o->AddComponent<eng::Rigidbody>();
        body->mass = mass;
        return body;
    }
    /// A 40 x 40 m floor whose top is at y = 0.
    eng::Object* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    /// Runs physics steps through whole frames of one fixed step each.
    void Steps(int count) { Frames(count, eng::Time::fixedStep); }
};

}  // namespace physics_tests
