// The tactical view's fifteen models, each one object whose faces all sit in
// groups named by the game's material keys:
// - the eight spherical bodies (planets, stars, black hole), radius 2.5,
//   centred on the origin, for the game gives them radial normals;
// - the enemy cube, side 6, standing on the ground plane, one face per
//   "BERG1" to "BERG6";
// - the space station, about 8 wide, standing on the ground plane;
// - the starship, about 7 long, its nose along the file's +y (heading 0),
//   and its shield, an ellipsoid shell around it;
// - the photon torpedo and two debris shards, centred.
//
// Shapes are built in the game's axes (y up; the nose towards -z) and
// written in the file's (z up): the reader turns (x, y, z) of the file into
// (x, z, -y). Every shape is a closed shell whose faces turn
// counter-clockwise seen from outside; texture coordinates are given three
// per face, so seams need no doubled vertices.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Generators.h"
#include "Writer3ds.h"

namespace {

const double kPi = 3.14159265358979323846;

struct sPoint
{
    double x, y, z;
};

sPoint operator+(sPoint a, sPoint b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

struct sUV
{
    double u, v;
};

// One model file under construction: vertices, faces with their three
// texture coordinates, and the face groups by material.
class cModel
{
public:
    int Vertex(sPoint p)
    {
        m_object.vertices.push_back({static_cast<float>(p.x), static_cast<float>(-p.z), static_cast<float>(p.y)});
        return static_cast<int>(m_object.vertices.size()) - 1;
    }

    void Face(int a, int b, int c, sUV ua, sUV ub, sUV uc, const std::string& material)
    {
        const unsigned number = static_cast<unsigned>(m_object.faces.size());
        m_object.faces.push_back({static_cast<unsigned>(a), static_cast<unsigned>(b), static_cast<unsigned>(c)});
        for (sUV uv : {ua, ub, uc})
            m_object.texCoords.push_back({static_cast<float>(uv.u), static_cast<float>(uv.v)});
        Group(material).faces.push_back(number);
    }

    // A grid of (columns + 1) x (rows + 1) points over a surface, p(s, t)
    // with s and t from 0 to 1, joined into quads of two triangles each.
    // The points of s = 1 are those of s = 0 when wrapS, and rows whose
    // points all meet (poles) are kept once. Its faces are then turned, if
    // need be, to face away from `inside` (a closed surface faces outwards
    // whatever point it is judged from).
    void Surface(int columns, int rows, bool wrapS, const std::function<sPoint(double, double)>& p,
                 const std::string& material, sPoint inside = {0, 0, 0})
    {
        const size_t firstFace = m_object.faces.size();
        std::vector<std::vector<int>> index(rows + 1, std::vector<int>(columns + 1));
        for (int j = 0; j <= rows; ++j) {
            const double t = static_cast<double>(j) / rows;
            const bool pole = IsPole(p, t);
            for (int i = 0; i <= columns; ++i) {
                const double s = static_cast<double>(i) / columns;
                if ((wrapS && i == columns) || (pole && i > 0))
                    index[j][i] = index[j][0];
                else
                    index[j][i] = Vertex(p(s, t));
            }
        }
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i) {
                const double s0 = static_cast<double>(i) / columns, s1 = static_cast<double>(i + 1) / columns;
                const double t0 = static_cast<double>(j) / rows, t1 = static_cast<double>(j + 1) / rows;
                const int a = index[j][i], b = index[j + 1][i], c = index[j + 1][i + 1], d = index[j][i + 1];
                if (b != c)
                    Face(a, b, c, {s0, t0}, {s0, t1}, {s1, t1}, material);
                if (a != d)
                    Face(a, c, d, {s0, t0}, {s1, t1}, {s1, t0}, material);
            }
        OrientOutwards(firstFace, inside);
    }

    // An axis-aligned box between two corners; each side is a grid of
    // n x n quads, side k in the material of materials[k] (or the one given).
    void Box(sPoint low, sPoint high, int n, const std::vector<std::string>& materials)
    {
        const double x[2] = {low.x, high.x}, y[2] = {low.y, high.y}, z[2] = {low.z, high.z};
        // Each side: a fixed axis and value, and the two axes it spans.
        for (int side = 0; side < 6; ++side) {
            const int axis = side / 2, end = side % 2;
            const std::string& material = materials[materials.size() == 1 ? 0 : side];
            Surface(n, n, false,
                    [&](double s, double t) {
                        double at[3];
                        at[axis] = axis == 0 ? x[end] : axis == 1 ? y[end] : z[end];
                        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
                        const double* range[3] = {x, y, z};
                        at[a] = range[a][0] + (range[a][1] - range[a][0]) * s;
                        at[b] = range[b][0] + (range[b][1] - range[b][0]) * t;
                        return sPoint{at[0], at[1], at[2]};
                    },
                    material, {(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2});
        }
    }

    tFileBytes Encode(const char* name)
    {
        m_object.name = name;
        s3dsModel model;
        for (const s3dsFaceGroup& group : m_object.faceGroups)
            model.materials.push_back(group.material);
        model.objects.push_back(m_object);
        return Encode3ds(model);
    }

private:
    static bool IsPole(const std::function<sPoint(double, double)>& p, double t)
    {
        const sPoint a = p(0.0, t), b = p(0.37, t), c = p(0.71, t);
        auto same = [](sPoint m, sPoint n) { return std::fabs(m.x - n.x) + std::fabs(m.y - n.y) + std::fabs(m.z - n.z) < 1e-9; };
        return same(a, b) && same(a, c);
    }

    s3dsFaceGroup& Group(const std::string& material)
    {
        for (s3dsFaceGroup& group : m_object.faceGroups)
            if (group.material == material)
                return group;
        m_object.faceGroups.push_back({material, {}});
        return m_object.faceGroups.back();
    }

    // Six times the signed volume of the cones from `inside` (game axes) over
    // the faces from `first` on; the file's axes are a rotation of the
    // game's, so the sign is the same in both.
    double Volume(size_t first, sPoint inside) const
    {
        const double o[3] = {inside.x, -inside.z, inside.y};
        double sum = 0;
        for (size_t f = first; f < m_object.faces.size(); ++f) {
            double p[3][3];
            for (int corner = 0; corner < 3; ++corner)
                for (int k = 0; k < 3; ++k)
                    p[corner][k] = m_object.vertices[m_object.faces[f][corner]][k] - o[k];
            const double* a = p[0], *b = p[1], *c = p[2];
            sum += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                   a[2] * (b[0] * c[1] - b[1] * c[0]);
        }
        return sum;
    }

    void OrientOutwards(size_t first, sPoint inside)
    {
        if (Volume(first, inside) >= 0)
            return;
        for (size_t f = first; f < m_object.faces.size(); ++f) {
            std::swap(m_object.faces[f][1], m_object.faces[f][2]);
            std::swap(m_object.texCoords[3 * f + 1], m_object.texCoords[3 * f + 2]);
        }
    }

    s3dsObject m_object;
};

// An ellipsoid of radii (rx, ry, rz) about a centre; s runs once around the
// vertical axis, t from the top pole to the bottom one.
std::function<sPoint(double, double)> Ellipsoid(sPoint centre, double rx, double ry, double rz)
{
    return [=](double s, double t) {
        const double theta = t * kPi, phi = s * 2 * kPi;
        return centre + sPoint{rx * std::sin(theta) * std::cos(phi), ry * std::cos(theta),
                               -rz * std::sin(theta) * std::sin(phi)};
    };
}

// The same about the z axis (lengthwise): nacelles, hull and torpedo casing.
std::function<sPoint(double, double)> LongEllipsoid(sPoint centre, double rx, double ry, double rz)
{
    return [=](double s, double t) {
        const double theta = t * kPi, phi = s * 2 * kPi;
        return centre + sPoint{rx * std::sin(theta) * std::cos(phi), ry * std::sin(theta) * std::sin(phi),
                               rz * std::cos(theta)};
    };
}

tFileBytes Sphere(const char* name, const std::string& material)
{
    cModel model;
    model.Surface(24, 14, true, Ellipsoid({0, 0, 0}, 2.5, 2.5, 2.5), material);
    return model.Encode(name);
}

tFileBytes EnemyCube()
{
    cModel model;
    model.Box({-3, 0, -3}, {3, 6, 3}, 3, {"BERG1", "BERG2", "BERG3", "BERG4", "BERG5", "BERG6"});
    return model.Encode("bergcube");
}

// A hub with a dish on top, a ring on four spokes around it.
tFileBytes SpaceStation()
{
    cModel model;
    const std::string base = "BASE";
    model.Surface(14, 3, true,
                  [](double s, double t) {
                      // Down the side, then across the caps: a closed cylinder of radius 1.1.
                      const double phi = s * 2 * kPi;
                      const double radius = t == 0 || t == 1 ? 0.0 : 1.1;
                      const double y = t < 0.5 ? 3.2 : 0.0;
                      return sPoint{radius * std::cos(phi), y, -radius * std::sin(phi)};
                  },
                  base);
    model.Surface(12, 6, true, Ellipsoid({0, 3.2, 0}, 0.9, 0.45, 0.9), base);
    const double ring = 3.2, tube = 0.55;
    model.Surface(20, 8, true,
                  [=](double s, double t) {
                      const double a = s * 2 * kPi, b = t * 2 * kPi;
                      const double r = ring + tube * std::cos(b);
                      return sPoint{r * std::cos(a), 1.6 + tube * std::sin(b), -r * std::sin(a)};
                  },
                  base);
    model.Box({1.0, 1.4, -0.2}, {2.8, 1.8, 0.2}, 1, {base});
    model.Box({-2.8, 1.4, -0.2}, {-1.0, 1.8, 0.2}, 1, {base});
    model.Box({-0.2, 1.4, 1.0}, {0.2, 1.8, 2.8}, 1, {base});
    model.Box({-0.2, 1.4, -2.8}, {0.2, 1.8, -1.0}, 1, {base});
    return model.Encode("base");
}

// Saucer forward, hull aft beneath it, two nacelles on pylons.
tFileBytes Starship()
{
    cModel model;
    const std::string hull = "ship";
    model.Surface(20, 10, true, Ellipsoid({0, 0.9, -1.5}, 2.0, 0.42, 2.0), hull);
    model.Surface(10, 6, true, LongEllipsoid({0, 0.35, 0.6}, 0.32, 0.5, 1.0), hull);
    model.Surface(10, 6, true, LongEllipsoid({0, -0.15, 1.6}, 0.75, 0.6, 2.0), hull);
    for (double side : {-1.5, 1.5}) {
        model.Surface(10, 6, true, LongEllipsoid({side, 0.95, 1.9}, 0.32, 0.32, 1.75), hull);
        model.Box({side > 0 ? 0.5 : -1.4, 0.1, 1.6}, {side > 0 ? 1.4 : -0.5, 0.95, 2.2}, 1, {hull});
    }
    return model.Encode("ship");
}

tFileBytes Shield()
{
    cModel model;
    model.Surface(16, 10, true, Ellipsoid({0, 0.25, 0.1}, 3.0, 1.8, 4.4), "SHIELDS");
    return model.Encode("shipshld");
}

tFileBytes Torpedo()
{
    cModel model;
    model.Surface(12, 8, true, Ellipsoid({0, 0, 0}, 0.7, 0.7, 0.7), "TORPEDO");
    return model.Encode("torpedo");
}

// A torn shard: a double pyramid over an uneven polygon, centred.
tFileBytes Shard(const char* name, int corners, double length, double width, int twist)
{
    cModel model;
    model.Surface(corners, 2, true,
                  [=](double s, double t) {
                      if (t == 0 || t == 1)
                          return sPoint{0.1 * width, t == 0 ? length / 2 : -length / 2, 0.05 * width};
                      const int k = static_cast<int>(std::lround(s * corners)) % corners;
                      const double radius = width * (0.55 + 0.45 * ((k * 7 + twist) % 5) / 4.0);
                      const double phi = s * 2 * kPi;
                      return sPoint{radius * std::cos(phi), 0.1 * ((k * 3 + twist) % 3 - 1), -radius * std::sin(phi)};
                  },
                  "DEBRIS");
    return model.Encode(name);
}

} // namespace

void AddSceneModels(tAssets& assets)
{
    const struct
    {
        const char* file;
        const char* material;
    } spheres[] = {
        {"planet1", "TYPE 1 PLANET"}, {"star1", "TYPE 1 STAR"},  {"deadwrld", "DEAD WORLD"},
        {"gasgiant", "GAS GIANT"},    {"bergwrld", "BERG WORLD"}, {"redgiant", "RED GIANT"},
        {"blakhole", "BLACK HOLE"},   {"whtdwarf", "WHITE DWARF"},
    };
    for (const auto& sphere : spheres)
        assets.push_back({std::string("models\\") + sphere.file + ".3ds", Sphere(sphere.file, sphere.material)});
    assets.push_back({"models\\bergcube.3ds", EnemyCube()});
    assets.push_back({"models\\base.3ds", SpaceStation()});
    assets.push_back({"models\\ship.3ds", Starship()});
    assets.push_back({"models\\shipshld.3ds", Shield()});
    assets.push_back({"models\\torpedo.3ds", Torpedo()});
    assets.push_back({"models\\debris1.3ds", Shard("debris1", 5, 1.4, 0.5, 1)});
    assets.push_back({"models\\debris2.3ds", Shard("debris2", 4, 1.2, 0.6, 3)});
}
