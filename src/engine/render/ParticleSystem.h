#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Look.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Sparks, stars, dust and glows, on game time. Lengths are in the units of its object. The fields are explained in
/// docs/rendering.md; a `Vec2` among them is a range from which each particle draws.
class ParticleSystem final : public Renderer {
public:
    enum class Shape { Sphere, Cone, Ring, Circle };

    float duration = 1;
    bool loop = false;
    float delay = 0;
    bool playOnEnable = true;
    float rate = 0;
    int burst = 0;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float angle = 25;

    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{1};
    Vec2 rotation{0};
    Vec2 spin{0};
    float gravity = 0;
    float drag = 0;
    bool worldSpace = false;  ///< Particles stay behind when the object moves.

    std::vector<Color> colors;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    Look look = Look::Glow;
    Ref<Sprite> sprite;
    Ref<Mesh> mesh;
    bool additive = false;
    bool flat = false;

    /// Starts the emitter, unless it is running.
    void Play();
    /// Stops the emitter; the particles in the air live on.
    void Stop() { state_->emitting = false; }
    /// Removes the particles in the air.
    void Clear() { state_->particles.clear(); }

    bool IsPlaying() const { return state_->emitting || !state_->particles.empty(); }
    int ParticleCount() const { return static_cast<int>(state_->particles.size()); }

    /// Advances every active system by one tick.
    static void UpdateAll();

    std::optional<Bounds> MeasureWorldBounds(const View& view) override;
    void Draw(DrawPass pass, const View& view) override;
    void Describe(Fields& fields) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
    };

    struct State {
        std::vector<Particle> particles;
        RandomStream random{1};
        bool emitting = false;
        bool burstDue = false;
        float clock = 0;  ///< Seconds into this round; negative during the delay.
        float owed = 0;   ///< The fraction of a particle that `rate` has not emitted yet.
    };

    void OnEnable() override;
    void OnDisable() override;

    void Move(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count);
    Ray Launch();
    float Pick(Vec2 range) { return state_->random.Range(range.x, range.y); }

    float Scale() const { return std::abs(Owner().WorldScale().x); }
    Vec3 WorldPosition(const Particle& particle) const;
    float SizeNow(const Particle& particle) const;
    void DrawQuads(const View& view) const;
    void DrawMeshes(const View& view) const;

    Transient<State> state_;
};

}  // namespace Engine
