/*
 * Turns the bytes of a binary glTF file into a template of game objects. The file is parsed first,
 * then a builder walks the scene's nodes from the top, making an object and a path for each.
 * Renderers and clips come only after that walk, because they look up nodes by index in the tables
 * it fills. Meshes are shared between nodes, and materials are loaded as assets by name.
 */
#include "engine/render/gltf/ModelLoader.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gltf/ClipReader.h"
#include "engine/render/gltf/MeshReader.h"

namespace Engine {
namespace {

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::TinyGLTF parser;

    // A model is one file: it may not reach for others on the disk.
    const auto noFile = [](const std::string& /*path*/, void* /*user*/) { return false; };
    parser.SetFsCallbacks({noFile, &tinygltf::ExpandFilePath, &tinygltf::ReadWholeFile, nullptr, nullptr});

    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, data, static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("not a binary glTF file: " + error);
    }
    return file;
}

// Overwrites the fallback as far as the numbers go and ignores those past the fourth: an empty
// scale stays (1, 1, 1, 1), and a translation of three numbers keeps the fallback's w.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min<int>(static_cast<int>(numbers.size()), Vec4::length()); ++i) {
        fallback[i] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

void SetPose(GameObject& object, const tinygltf::Node& node) {
    Vec3 position = Gltf::MirrorVector(ToVector(node.translation, Vec4(0)));
    Quat rotation = Gltf::MirrorRotation(ToVector(node.rotation, {0, 0, 0, 1}));
    // A mirror in x leaves a scale along the axes as it is, so it is taken unchanged.
    Vec3 scale = ToVector(node.scale, Vec4(1));
    // A node has either a matrix or separate parts. The matrix is mirrored whole before it is
    // split, and its skew and perspective are dropped, since a local pose has no place for them.
    if (node.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(Gltf::MirrorMatrix(Mat4(glm::make_mat4(node.matrix.data()))), scale, rotation, position, skew,
                       perspective);
    }
    object.SetLocalPose(position, rotation, scale);
}

// Holds a reference to the parsed file, which must outlive the builder. The tables are sized to
// the node list at the start, so a node's index is also its place in them.
class ModelBuilder {
public:
    explicit ModelBuilder(const tinygltf::Model& file)
        : file_(file), objects_(file.nodes.size()), paths_(file.nodes.size()) {}

    Ref<GameObject> Build(std::string name) {
        const Ref<GameObject> root = GameObject::CreateOutsideScene(std::move(name));
        // A file that names no default scene has -1 there, which picks the first scene.
        const std::vector<int>& top = file_.scenes.at(std::max(file_.defaultScene, 0)).nodes;
        // A lone top node with a mesh and no pose of its own becomes the root itself, which saves
        // a level. Its path is then empty, and its children's paths start at their own names.
        if (top.size() == 1 && CanBeRoot(file_.nodes.at(top.front()))) {
            Adopt(top.front(), *root, "");
        } else {
            AddChildren(top, *root, "");
        }

        // A skin may list joints anywhere in the tree, so all objects must exist before the first
        // renderer collects its bones.
        for (std::size_t node = 0; node < objects_.size(); ++node) {
            if (objects_[node] && file_.nodes[node].mesh >= 0) {
                AddRenderer(*objects_[node], file_.nodes[node]);
            }
        }
        if (!file_.animations.empty()) {
            root->AddComponent<ClipLibrary>()->clips = Gltf::ReadClips(file_, paths_);
        }
        return root;
    }

private:
    static bool CanBeRoot(const tinygltf::Node& node) {
        return node.mesh >= 0 && node.translation.empty() && node.rotation.empty() && node.scale.empty() &&
               node.matrix.empty();
    }

    void AddChildren(const std::vector<int>& nodes, GameObject& parent, const std::string& parentPath) {
        for (const int index : nodes) {
            const tinygltf::Node& node = file_.nodes.at(index);
            const std::string name = node.name.empty() ? fmt::format("node{}", index) : node.name;
            const Ref<GameObject> object = GameObject::CreateOutsideScene(name);
            object->SetParent(parent);
            SetPose(*object, node);
            Adopt(index, *object, parentPath.empty() ? name : parentPath + '/' + name);
        }
    }

    // Records the node before going down to its children. A node that is reached again therefore
    // throws, which also ends a cycle such as 2, 5, 2 that would otherwise recurse without end.
    void Adopt(int node, GameObject& object, const std::string& path) {
        if (objects_.at(node)) {
            throw std::runtime_error(fmt::format("node {} has two parents", node));
        }
        objects_[node] = object;
        paths_[node] = path;
        AddChildren(file_.nodes[node].children, object, path);
    }

    void AddRenderer(GameObject& object, const tinygltf::Node& node) {
        Handle<MeshRenderer> renderer;
        if (node.skin >= 0) {
            const Handle<SkinnedMeshRenderer> skinned = object.AddComponent<SkinnedMeshRenderer>();
            // Bones keep the order of the skin's joints, which is also the order of the mesh's
            // bind poses.
            for (const int joint : file_.skins.at(node.skin).joints) {
                skinned->bones.push_back(objects_.at(joint));
            }
            renderer = skinned;
        } else {
            renderer = object.AddComponent<MeshRenderer>();
        }

        // The skin is part of the key because its bind poses are stored in the mesh: mesh 3 with
        // skins 0 and 1 is read twice, but two nodes with mesh 3 and skin 0 share one. A new entry
        // starts empty and is filled through the reference.
        Ref<Mesh>& mesh = meshes_[{node.mesh, node.skin}];
        if (!mesh) {
            mesh = Gltf::ReadMesh(file_, node.mesh, node.skin);
        }
        renderer->mesh = mesh;
        if (const Ref<Material> material = MaterialOf(file_.meshes.at(node.mesh))) {
            renderer->SetMaterial(material);
        }
    }

    // The primitives are merged into one mesh, so the first one's material serves for all. The
    // material's name in the file is used as the asset to load.
    Ref<Material> MaterialOf(const tinygltf::Mesh& mesh) const {
        if (mesh.primitives.empty() || mesh.primitives.front().material < 0) {
            return nullptr;
        }
        return Assets::Load<Material>(file_.materials.at(mesh.primitives.front().material).name);
    }

    const tinygltf::Model& file_;
    std::vector<Handle<GameObject>> objects_;  ///< By node; empty for a node outside the scene.
    std::vector<std::string> paths_;
    std::map<std::pair<int, int>, Ref<Mesh>> meshes_;  ///< By mesh and skin.
};

}  // namespace

Ref<Template> LoadModel(std::string_view path, const std::string& bytes) {
    const tinygltf::Model file = Parse(bytes);
    // Names the root after the last part of the path: "models/crate.glb" gives "crate.glb".
    // Without a slash, rfind returns npos, and adding 1 wraps it to 0, which keeps the whole path.
    return MakeRef<Template>(ModelBuilder(file).Build(std::string(path.substr(path.rfind('/') + 1))));
}

}  // namespace Engine
