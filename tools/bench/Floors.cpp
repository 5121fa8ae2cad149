// The bare loops that the game is measured against: the crowd alone, and a flat shader.

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/navigation/NavWorld.h"

#include "bench/Bench.h"

namespace pt::bench {

// Copies the active agents of the game's crowd into a separate crowd on the same navigation mesh
// and returns one time per update, count in all. The game's own crowd is only read. The island
// must be loaded first, or this throws.
std::vector<double> CrowdFrames(int count) {
  NavMesh* mesh = NavWorld::Instance().mesh();
  dtCrowd* game = NavWorld::Instance().crowd();
  if (!mesh || !game) throw std::runtime_error("the island has no navigation mesh");
  dtCrowd crowd;
  // getAgentCount is the size of the game crowd's pool, not the number of agents walking in it.
  // The copy therefore has a slot for each agent, and the loop below must skip the inactive ones.
  if (!crowd.init(game->getAgentCount(), 2, &mesh->detour())) throw std::bad_alloc();
  // Agents name their avoidance settings by index, so each index must mean here what it means in
  // the game's crowd.
  for (int type = 0; type < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++type)
    crowd.setObstacleAvoidanceParams(type, game->getObstacleAvoidanceParams(type));
  *crowd.getEditableFilter(0) = *game->getFilter(0);
  dtNavMeshQuery query;
  query.init(&mesh->detour(), 2048);
  const dtQueryFilter& filter = *crowd.getFilter(0);
  const auto randomPlace = [&](dtPolyRef& polygon, float* point) {
    query.findRandomPoint(&filter, [] { return Random::Visual().Value(); }, &polygon, point);
  };
  std::vector<int> agents;
  for (int i = 0; i < game->getAgentCount(); ++i) {
    const dtCrowdAgent& source = *game->getAgent(i);
    if (!source.active) continue;
    dtCrowdAgentParams params = source.params;
    params.userData = nullptr;
    // Only filter 0 was copied from the game, so every agent is put on it.
    params.queryFilterType = 0;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    // Agents that the game holds still would cost little to update. The lower bounds make them
    // walk too: a speed of 0 becomes 1, while 3 stays 3.
    params.maxSpeed = std::max(params.maxSpeed, 1.0f);
    params.maxAcceleration = std::max(params.maxAcceleration, 8.0f);
    // The index is this crowd's own and can differ from i once an inactive slot has been skipped.
    agents.push_back(crowd.addAgent(source.npos, &params));
  }
  const auto sendAway = [&](int agent) {
    // If no random point is found the polygon stays 0, and the crowd turns such a request down.
    dtPolyRef polygon = 0;
    float point[3];
    randomPlace(polygon, point);
    crowd.requestMoveTarget(agent, polygon, point);
  };
  for (const int agent : agents) sendAway(agent);
  Note(fmt::format("the bare crowd moves {} agents", agents.size()));
  std::vector<double> times;
  for (int frame = 0; frame < count; ++frame) {
    times.push_back(Time([&] {
      crowd.update(static_cast<float>(FrameSeconds), nullptr);
      for (const int agent : agents) {
        const dtCrowdAgent& body = *crowd.getAgent(agent);
        // The distance is squared and ignores height, so an agent within half a unit of its target
        // gets a new one. Offsets of 0.3 and 0.3 give 0.18 and send it on; 0.4 and 0.4 give 0.32
        // and do not. Without this the agents would arrive, stop and make later frames cheaper.
        if (dtVdist2DSqr(body.npos, body.targetPos) < 0.25f) sendAway(agent);
      }
    }));
  }
  return times;
}

struct FlatFloor::Drawing {
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> target;
  GLuint program = 0;
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  int vertices = 0;
  int perDraw = 0;
};

// Builds the target, program and grid once, then lets go of the context, so Frames and the
// destructor each make it current again.
FlatFloor::FlatFloor(int triangles, int draws) : drawing(std::make_unique<Drawing>()) {
  Drawing& gpu = *drawing;
  gpu.surface.create();
  if (!gpu.context.create() || !gpu.context.makeCurrent(&gpu.surface))
    throw std::runtime_error("no OpenGL context");
  QOpenGLExtraFunctions& gl = *gpu.context.extraFunctions();
  gpu.target = std::make_unique<QOpenGLFramebufferObject>(Width, Height, QOpenGLFramebufferObject::Depth);

  const auto compile = [&](GLenum kind, const char* source) {
    const GLuint shader = gl.glCreateShader(kind);
    gl.glShaderSource(shader, 1, &source, nullptr);
    gl.glCompileShader(shader);
    return shader;
  };
  gpu.program = gl.glCreateProgram();
  gl.glAttachShader(gpu.program, compile(GL_VERTEX_SHADER,
                                         "#version 300 es\nlayout(location=0) in vec3 p;\n"
                                         "void main(){gl_Position=vec4(p,1.0);}\n"));
  gl.glAttachShader(gpu.program, compile(GL_FRAGMENT_SHADER,
                                         "#version 300 es\nprecision mediump float;\n"
                                         "out vec4 c;void main(){c=vec4(0.5,0.7,0.6,1.0);}\n"));
  gl.glLinkProgram(gpu.program);
  // A shader that failed to compile also fails the link, so this one check covers both.
  GLint linked = 0;
  gl.glGetProgramiv(gpu.program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the flat shader does not link");

  // A grid over the whole window, so each pixel is filled about once.
  const int cells = std::max(1, static_cast<int>(std::sqrt(std::max(triangles, 2) / 2.0)));
  // Two triangles fill a cell, and the count is rounded down to a square grid: 1000 triangles give
  // 22 cells a side, which is 968 triangles and 2904 vertices.
  std::vector<float> corners;
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      const float x0 = -1 + 2.0f * column / cells, x1 = -1 + 2.0f * (column + 1) / cells;
      const float y0 = -1 + 2.0f * row / cells, y1 = -1 + 2.0f * (row + 1) / cells;
      for (const float value :
           {x0, y0, 0.5f, x1, y0, 0.5f, x1, y1, 0.5f, x0, y0, 0.5f, x1, y1, 0.5f, x0, y1, 0.5f})
        corners.push_back(value);
    }
  }
  gl.glGenVertexArrays(1, &gpu.vertexArray);
  gl.glBindVertexArray(gpu.vertexArray);
  gl.glGenBuffers(1, &gpu.buffer);
  gl.glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
  gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                  GL_STATIC_DRAW);
  gl.glEnableVertexAttribArray(0);
  gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
  gpu.vertices = static_cast<int>(corners.size() / 3);
  // A draw must hold whole triangles, so its size is rounded down to a multiple of 3, and a short
  // draw may follow. With 2904 vertices and 10 draws, 290 becomes 288, which makes ten full draws
  // and an eleventh of 24.
  gpu.perDraw = std::max(3, gpu.vertices / std::max(draws, 1) / 3 * 3);
  gpu.context.doneCurrent();
}

// OpenGL names are deleted in the current context, and the target is reset here while that context
// is still current.
FlatFloor::~FlatFloor() {
  Drawing& gpu = *drawing;
  if (!gpu.context.makeCurrent(&gpu.surface)) return;
  QOpenGLExtraFunctions& gl = *gpu.context.extraFunctions();
  gl.glDeleteBuffers(1, &gpu.buffer);
  gl.glDeleteVertexArrays(1, &gpu.vertexArray);
  gl.glDeleteProgram(gpu.program);
  gpu.target.reset();
  gpu.context.doneCurrent();
}

std::vector<double> FlatFloor::Frames(int count) {
  Drawing& gpu = *drawing;
  if (!gpu.context.makeCurrent(&gpu.surface)) throw std::runtime_error("the flat floor lost its context");
  QOpenGLExtraFunctions& gl = *gpu.context.extraFunctions();
  gpu.target->bind();
  gl.glBindVertexArray(gpu.vertexArray);
  std::vector<double> times;
  for (int frame = 0; frame < count; ++frame) {
    times.push_back(Time([&] {
      gl.glViewport(0, 0, Width, Height);
      gl.glEnable(GL_DEPTH_TEST);
      // The whole grid lies at one depth, so without clearing depth the next frame's pixels would
      // fail the depth test.
      gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      gl.glUseProgram(gpu.program);
      for (int first = 0; first < gpu.vertices; first += gpu.perDraw)
        gl.glDrawArrays(GL_TRIANGLES, first, std::min(gpu.perDraw, gpu.vertices - first));
      // Reading a pixel back makes the processor wait until the drawing is finished. Without it
      // the time would cover little more than queueing the commands.
      unsigned char pixel[4];
      gl.glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }));
  }
  gpu.target->release();
  gpu.context.doneCurrent();
  return times;
}

}  // namespace pt::bench
