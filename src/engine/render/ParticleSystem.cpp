/*
 * Simulates particles and draws them as quads or as meshes. UpdateAll moves the particles of each
 * enabled system, drops those whose time is up, then lets the emitter launch new ones; drawing
 * only reads the result. Particles live either in the world or in the object's own space, as
 * worldSpace says, and launching, gravity and drawing must agree on which. The state is shared by
 * all these steps, and a system enters and leaves the active set with OnEnable and OnDisable.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/QuadBatch.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxParticles = 500;

/// The value of evenly spaced keys at `share` of the way; 1 without keys.
float Sample(const std::vector<float>& keys, float share) {
    if (keys.empty()) {
        return 1;
    }
    // With keys 0, 1, 0 and a share of 0.25, the place is 0.5, halfway between the first two keys,
    // which gives 0.5. At a share of 1 there is no next key, so the last one is used twice.
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
}

}  // namespace

static EnumTable<ParticleSystem::Shape> EnumNames(ParticleSystem::Shape /*shape*/) {
    using enum ParticleSystem::Shape;
    return {{"sphere", Sphere}, {"cone", Cone}, {"ring", Ring}, {"circle", Circle}};
}

void ParticleSystem::Describe(Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("delay", delay);
    fields("playOnEnable", playOnEnable);
    fields("rate", rate);
    fields("burst", burst);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("worldSpace", worldSpace);
    fields("colors", colors);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("look", look);
    fields("sprite", sprite);
    DescribeMesh(fields, mesh);
    fields("additive", additive);
    fields("flat", flat);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    ActiveSet<ParticleSystem>::Add(*this);
    // The count includes this system, so systems enabled one after another in the same frame start
    // from different seeds: the third in frame 10 gets 5003.
    state_->random = RandomStream(Time::FrameCount() * kMaxParticles + ActiveSet<ParticleSystem>::Count());
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    ActiveSet<ParticleSystem>::Remove(*this);
    Renderer::OnDisable();
}

void ParticleSystem::Play() {
    // Playing again while emitting changes nothing, so the burst is not repeated. The clock starts
    // below zero and has to run through the delay first.
    if (!state_->emitting) {
        state_->emitting = true;
        state_->burstDue = true;
        state_->clock = -delay;
        state_->owed = 0;
    }
}

// Simulating

void ParticleSystem::UpdateAll() {
    ActiveSet<ParticleSystem>::ForEach([](ParticleSystem& system) {
        // Moving comes first, so that new particles are first shown where they were launched, at
        // age 0.
        system.Move(Time::DeltaTime());
        system.RunEmitter(Time::DeltaTime());
    });
}

void ParticleSystem::Move(float seconds) {
    if (state_->particles.empty()) {
        return;
    }

    // Gravity in the space of the particles. In the object's space, undoing its rotation keeps the
    // pull towards the world's ground; in the world, the scale is applied here because drawing no
    // longer does it to positions.
    const Vec3 down = worldSpace ? -kUp * Scale() : glm::inverse(Owner().Rotation()) * -kUp;
    // Held at 0 or above, or a long step would turn the particles back: a drag of 5 over 0.25
    // seconds would give -0.25.
    const float kept = std::max(1 - drag * seconds, 0.0f);
    for (Particle& particle : state_->particles) {
        particle.velocity = (particle.velocity + down * (gravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Those that remain have an age below their lifetime, so their share of life stays under 1.
    std::erase_if(state_->particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    State& state = *state_;
    state.clock += seconds;
    if (!state.emitting || state.clock < 0) {
        return;
    }

    if (loop && duration > 0 && state.clock >= duration) {
        // Keeps the time beyond the end: at a duration of 2, a clock of 2.1 becomes 0.1. A step
        // that spans several rounds still makes one burst.
        state.clock = std::fmod(state.clock, duration);
        state.burstDue = true;
    }
    if (std::exchange(state.burstDue, false)) {
        Emit(burst);
    }
    // Parts of a particle add up from step to step. At a rate of 10, steps of 0.05 seconds owe
    // half a particle each, so two of them make one.
    state.owed += rate * seconds;
    Emit(ToInt(state.owed));
    state.owed = glm::fract(state.owed);
    // Tested last, so that even a duration of 0 without looping gets its burst out before the
    // emitter stops.
    state.emitting = loop || state.clock < duration;
}

// Picks a starting point and a direction of length 1 in the object's space; Emit applies the
// speed.
Ray ParticleSystem::Launch() {
    const float turn = Pick({0, glm::two_pi<float>()});
    const Vec3 outwards(std::cos(turn), 0, std::sin(turn));
    switch (shape) {
        case Shape::Cone: {
            // The root spreads the points evenly over the disc, where a plain pick would crowd the
            // centre. The same share sets the tilt: halfway out at an angle of 30, a particle
            // leaves at 15 degrees.
            const float share = std::sqrt(Pick({0, 1}));
            const float tilt = glm::radians(angle) * share;
            return {outwards * (radius * share), kUp * std::cos(tilt) + outwards * std::sin(tilt)};
        }
        case Shape::Ring:
            return {outwards * radius, outwards};
        case Shape::Circle: {
            // Stands upright in the plane of x and y, while the ring lies level.
            const Vec3 direction(outwards.x, outwards.z, 0);
            return {direction * radius, direction};
        }
        case Shape::Sphere:
            break;
    }
    // Even picks of height spread directions evenly over a sphere, and the cube root below does
    // the same for its volume: a pick of 0.125 lands at half the radius.
    const float height = Pick({-1, 1});
    const Vec3 direction = kUp * height + outwards * std::sqrt(1 - height * height);
    return {direction * (radius * std::cbrt(Pick({0, 1}))), direction};
}

void ParticleSystem::Emit(int count) {
    State& state = *state_;
    // What does not fit under the limit is dropped, not kept for later.
    for (int i = 0; i < count && state.particles.size() < kMaxParticles; ++i) {
        const Ray launch = Launch();
        // A lifetime lasts at least one tick, since the curves divide the age by it.
        Particle particle{
            .position = launch.origin,
            .velocity = launch.direction * Pick(speed),
            .color = colors.empty() ? Color() : colors[state.random.Range(0, static_cast<int>(colors.size()))],
            .lifetime = std::max(Pick(lifetime), Time::kTickSeconds),
            .size = Pick(size),
            .rotation = Pick(rotation),
            .spin = Pick(spin),
        };
        // Converted once, at launch, so that the object can move on without dragging its particles
        // along. The 0 keeps the object's position out of the velocity.
        if (worldSpace) {
            particle.position = Owner().TransformPoint(particle.position);
            particle.velocity = Owner().WorldMatrix() * Vec4(particle.velocity, 0);
        }
        state.particles.push_back(particle);
    }
}

// Drawing

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return worldSpace ? particle.position : Owner().TransformPoint(particle.position);
}

float ParticleSystem::SizeNow(const Particle& particle) const {
    return particle.size * Sample(sizeOverLife, particle.age / particle.lifetime);
}

std::optional<Bounds> ParticleSystem::MeasureWorldBounds(const View& /*view*/) {
    const float scale = Scale();
    std::optional<Bounds> bounds;
    for (const Particle& particle : state_->particles) {
        // The size may be negative, and without abs the box would be inside out.
        const Bounds own = Bounds::Around(WorldPosition(particle), Vec3(std::abs(SizeNow(particle)) * scale));
        bounds = bounds ? bounds->Union(own) : own;
    }
    return bounds;
}

void ParticleSystem::Draw(DrawPass pass, const View& view) {
    if (mesh && pass == DrawPass::Opaque) {
        DrawMeshes(view);
    } else if (!mesh && pass == DrawPass::Translucent) {
        DrawQuads(view);
    }
}

void ParticleSystem::DrawQuads(const View& view) const {
    const Vec3 right = flat ? kRight : view.right;
    const Vec3 up = flat ? kForward : view.up;
    const float scale = Scale();
    // The size sets a sprite's width, and the height follows its proportions: a sprite of 32 by 64
    // gives 2.
    const float tallness = sprite && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1;

    QuadBatch batch;
    for (const Particle& particle : state_->particles) {
        const float half = SizeNow(particle) * scale / 2;
        const float cosine = std::cos(glm::radians(particle.rotation)) * half;
        const float sine = std::sin(glm::radians(particle.rotation)) * half;
        const float alpha = particle.color.a * Clamp01(Sample(alphaOverLife, particle.age / particle.lifetime));
        // The two half axes of the quad, turned by the particle's rotation. The tallness applies
        // to the turned axis, so a tall sprite rotates without skewing.
        batch.Add(WorldPosition(particle), right * cosine + up * sine, (up * cosine - right * sine) * tallness,
                  particle.color.WithAlpha(alpha), sprite ? sprite->uv : QuadBatch::kWholeTexture);
    }
    batch.Draw(sprite ? *sprite->texture : TextureOf(look), additive, view);
}

/// A model faces +z, so each is turned round to face the viewer.
void ParticleSystem::DrawMeshes(const View& view) const {
    const Quat facing = flat ? kNoRotation : LookRotation(-view.forward, view.up);
    const float scale = Scale();
    Material material;
    for (const Particle& particle : state_->particles) {
        // The spin is applied before the facing, so it runs about the model's own axis: upright
        // when flat, else along the line of sight.
        const Quat turn = facing * glm::angleAxis(glm::radians(particle.rotation), flat ? kUp : -kForward);
        const Mat4 toWorld = glm::translate(Mat4(1), WorldPosition(particle)) * glm::mat4_cast(turn) *
                             glm::scale(Mat4(1), Vec3(SizeNow(particle) * scale));
        // Meshes are drawn in the opaque pass, so their colour is made solid and alphaOverLife has
        // no effect on them.
        material.SetColor("_Color", particle.color.WithAlpha(1));
        MeshPass::Draw({*mesh, {&toWorld, 1}}, material, view);
    }
}

}  // namespace Engine
