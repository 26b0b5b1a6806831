// The clipper's shortcuts against its six plain stages, over any frustum and
// polygon, not-a-number and infinities included: the same count, and the
// same vertices bit for bit when a polygon comes out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/3d/QVPipeline.h"
#include "tests/framework/3d/SixStageClipper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t frustumBytes = 6 * sizeof(float), vertexBytes = sizeof(cQVVertex);
    if (size < frustumBytes + 1)
        return 0;
    float frustum[6];
    std::memcpy(frustum, data, frustumBytes);
    cQVPipeline pipeline;
    pipeline.SetFrustum(frustum[0], frustum[1], frustum[2], frustum[3], frustum[4], frustum[5]);

    static cQVVertex polygon[cQVPipeline::kClipBufferSize + 1];
    const std::size_t available = (size - frustumBytes - 1) / vertexBytes;
    const int count = static_cast<int>(data[frustumBytes] % (cQVPipeline::kClipBufferSize + 2));
    if (static_cast<std::size_t>(count) > available)
        return 0;
    std::memcpy(polygon, data + frustumBytes + 1, count * vertexBytes);

    static cQVVertex fast[cQVPipeline::kClipBufferSize], slow[cQVPipeline::kClipBufferSize];
    std::memset(fast, 0x5A, sizeof fast);
    std::memset(slow, 0x5A, sizeof slow);
    const int fastCount = pipeline.ClipPolygon(polygon, fast, count, cQVPipeline::kClipBufferSize);
    const int slowCount = count > cQVPipeline::kClipBufferSize ? 0 : ClipBySixStages(pipeline, polygon, slow, count);
    if (fastCount != slowCount || std::memcmp(fast, slow, sizeof fast) != 0)
        std::abort();
    return 0;
}
