/*
 * Builds a glTF model in memory and writes it as binary. Writer gathers nodes, a skin, meshes and
 * clips, and appends their numbers to one shared buffer that accessors describe. The functions at
 * the end keep to an order: nodes come first, because the rest refers to them by number, and the
 * skin comes before the meshes, because these get joints and weights only if a skin exists. Finish
 * comes last.
 */
#include "bake/models/Gltf.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include <glm/gtx/transform.hpp>
#include <tiny_gltf.h>

namespace Bake::Gltf {
namespace {

using glm::u8vec4;
using glm::vec3;
using glm::vec4;

constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int kByte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;

// Clamping makes 1.7 end as 255 instead of leaving the range of a byte, and rounding comes first
// because the conversion to bytes would cut off the fraction.
u8vec4 ToBytes(vec4 fractions) {
    return glm::round(glm::clamp(fractions, 0.0f, 1.0f) * 255.0f);
}

template <class Item, class Convert>
auto Mapped(const std::vector<Item>& items, Convert convert) {
    // The decay drops the reference that a member pointer such as &Vertex::position yields, which
    // a vector cannot hold.
    std::vector<std::decay_t<std::invoke_result_t<Convert, const Item&>>> converted;
    std::ranges::transform(items, back_inserter(converted), convert);
    return converted;
}

/// A file with one scene.
class Writer {
public:
    Writer() {
        model_.asset.generator = "kivo-bake";
        model_.buffers.emplace_back();
        model_.scenes.emplace_back();
        model_.defaultScene = 0;
    }

    /// Nodes are numbered as they are added, and a bone's `parent` is such a number.
    void AddNode(const Bone& bone) {
        // `siblings` may refer into the nodes, so it is used before emplace_back can move them.
        // The size before that call is the new node's number. A parent must have been added
        // earlier.
        auto& siblings = bone.parent < 0 ? model_.scenes.front().nodes : model_.nodes[bone.parent].children;
        siblings.push_back(static_cast<int>(model_.nodes.size()));
        tinygltf::Node& node = model_.nodes.emplace_back();
        node.name = bone.name;
        if (bone.offset != vec3(0)) {
            node.translation = {bone.offset.x, bone.offset.y, bone.offset.z};
        }
    }

    /// The skin and the meshes belong to the first node.
    void AddSkin(std::span<const Bone> joints) {
        std::vector<glm::mat4> inverseBinds;
        for (const Bone& joint : joints) {
            AddNode({.name = joint.name, .parent = 0, .offset = joint.offset});
            // The joints rest unturned and unscaled, so undoing their pose is a mere shift: a
            // joint at height 2 takes a vertex at height 2.5 to 0.5.
            inverseBinds.push_back(glm::translate(-joint.offset));
        }
        tinygltf::Skin& skin = model_.skins.emplace_back();
        // The first node has no children but the joints here, so the skin lists them in the order
        // of `joints`, which the vertices' joint numbers count on.
        skin.joints = model_.nodes.front().children;
        skin.inverseBindMatrices = AddAccessor(inverseBinds, kFloat, TINYGLTF_TYPE_MAT4);
        model_.nodes.front().skin = 0;
    }

    /// The twins are named in the extras of the world's mesh.
    void AddMeshes(const Meshes& meshes) {
        model_.nodes.front().mesh = 0;
        AddMesh(meshes.coarse);
        tinygltf::Value::Object twins;
        for (const auto& [name, twin] : {std::pair("fine", &meshes.fine), std::pair("hull", &meshes.hull)}) {
            if (!twin->indices.empty()) {
                // The size before adding is the twin's index. With all three meshes, fine is 1 and
                // hull is 2; without a fine mesh, the hull is 1.
                twins[name] = tinygltf::Value(static_cast<int>(model_.meshes.size()));
                AddMesh(*twin);
            }
        }
        if (!twins.empty()) {
            model_.meshes.front().extras = tinygltf::Value(std::move(twins));
        }
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation& animation = model_.animations.emplace_back();
        animation.name = clip.name;
        const int times = AddAccessor(clip.times, kFloat, TINYGLTF_TYPE_SCALAR);
        // glTF demands bounds for the key times. Taking the first and last for them relies on
        // `times` being sorted and not empty.
        model_.accessors[times].minValues = {clip.times.front()};
        model_.accessors[times].maxValues = {clip.times.back()};

        const auto addChannel = [&](int bone, const char* path, const auto& values, int type) {
            // A bone without keys for a property gets no channel, and so keeps the value of its
            // node.
            if (values.empty()) {
                return;
            }
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            channel.sampler = static_cast<int>(animation.samplers.size());
            channel.target_node = bone;
            channel.target_path = path;
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input = times;
            sampler.output = AddAccessor(values, kFloat, type);
        };
        for (const Track& track : clip.tracks) {
            // glTF wants the order x, y, z, w; naming the components makes this independent of how
            // glm stores them.
            const auto rotations = Mapped(track.rotations, [](const glm::quat& q) { return vec4(q.x, q.y, q.z, q.w); });
            addChannel(track.bone, "translation", track.positions, TINYGLTF_TYPE_VEC3);
            addChannel(track.bone, "rotation", rotations, TINYGLTF_TYPE_VEC4);
            addChannel(track.bone, "scale", track.scales, TINYGLTF_TYPE_VEC3);
        }
    }

    std::string Finish() {
        // glTF does not allow a buffer of no bytes, which is what a skeleton without clips would
        // leave.
        if (model_.accessors.empty()) {
            model_.buffers.clear();
        }
        std::ostringstream stream;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model_, stream, false, true)) {
            throw std::runtime_error("cannot write a model");
        }
        return std::move(stream).str();
    }

private:
    /// Every item is a multiple of four bytes, which keeps all views aligned.
    template <class Item>
    int AddAccessor(const std::vector<Item>& items, int componentType, int type, bool normalized = false) {
        static_assert(sizeof(Item) % 4 == 0);
        std::vector<unsigned char>& buffer = model_.buffers.front().data;
        tinygltf::BufferView& view = model_.bufferViews.emplace_back();
        view.buffer = 0;
        // The view starts where the buffer has ended so far: if three indices of 4 bytes come
        // first, the next view starts at 12.
        view.byteOffset = buffer.size();
        view.byteLength = items.size() * sizeof(Item);
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = model_.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(model_.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.normalized = normalized;
        accessor.count = items.size();
        return static_cast<int>(model_.accessors.size()) - 1;
    }

    int AddPositions(const std::vector<Vertex>& vertices) {
        // glTF requires bounds for positions. Starting from the opposite extremes lets the first
        // vertex set both.
        vec3 least(std::numeric_limits<float>::max());
        vec3 most(std::numeric_limits<float>::lowest());
        for (const Vertex& vertex : vertices) {
            least = glm::min(least, vertex.position);
            most = glm::max(most, vertex.position);
        }
        const int accessor = AddAccessor(Mapped(vertices, &Vertex::position), kFloat, TINYGLTF_TYPE_VEC3);
        model_.accessors[accessor].minValues = {least.x, least.y, least.z};
        model_.accessors[accessor].maxValues = {most.x, most.y, most.z};
        return accessor;
    }

    void AddMesh(const Mesh& mesh) {
        // Normalized bytes are read as fractions, with 255 as 1. Joint numbers turn this off, as
        // they are indices.
        const auto addBytes = [&](auto convert, bool normalized = true) {
            return AddAccessor(Mapped(mesh.vertices, convert), kByte, TINYGLTF_TYPE_VEC4, normalized);
        };
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = AddAccessor(mesh.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR);
        primitive.attributes = {
            {"POSITION", AddPositions(mesh.vertices)},
            {"NORMAL", AddAccessor(Mapped(mesh.vertices, &Vertex::normal), kFloat, TINYGLTF_TYPE_VEC3)},
            {"COLOR_0", addBytes([](const Vertex& v) { return ToBytes(vec4(v.color, 1)); })},
            {"_SURFACE", addBytes([](const Vertex& v) { return ToBytes({v.openness, v.gloss, v.glow, v.outline}); })},
        };
        if (!model_.skins.empty()) {
            primitive.attributes["JOINTS_0"] =
                addBytes([](const Vertex& v) { return u8vec4(v.joint, 0, 0, 0); }, false);
            // The whole weight rests on one joint, so a vertex follows it rigidly.
            primitive.attributes["WEIGHTS_0"] = addBytes([](const Vertex&) { return ToBytes({1, 0, 0, 0}); });
        }
        model_.meshes.emplace_back().primitives = {primitive};
    }

    tinygltf::Model model_;
};

}  // namespace

Meshes Meshes::Transformed(const glm::mat4& matrix) const {
    return {coarse.Transformed(matrix), fine.Transformed(matrix), hull.Transformed(matrix)};
}

std::string Prop(const std::string& name, const Meshes& meshes) {
    Writer writer;
    writer.AddNode({.name = name});
    writer.AddMeshes(meshes);
    return writer.Finish();
}

std::string SkinnedPart(const std::string& name, const Meshes& meshes, std::span<const Bone> joints) {
    Writer writer;
    writer.AddNode({.name = name});
    writer.AddSkin(joints);
    writer.AddMeshes(meshes);
    return writer.Finish();
}

std::string Skeleton(const Rig& rig) {
    Writer writer;
    for (const Bone& bone : rig.Bones()) {
        // The bones go into an empty model in order, so a bone's index is also its node's number,
        // which parents and tracks rely on. A parent has to come before its children.
        writer.AddNode(bone);
    }
    for (const Clip& clip : rig.Clips()) {
        writer.AddClip(clip);
    }
    return writer.Finish();
}

}  // namespace Bake::Gltf
