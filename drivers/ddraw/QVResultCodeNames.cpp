/*
 * Maps DirectX result codes to their symbolic names through a lazily created std::map keyed by the
 * signed 32-bit code. The constant table pairs each name with a code that DirectXResult builds
 * from its number, or with one of the standard COM codes for the few names that alias them.
 * FillResultCodeNames copies the table into the map and ResultCodeName looks a code up there, so a
 * lookup made before the fill finds nothing and returns null. The map sits in an anonymous
 * namespace and this file only ever inserts into it, so a pointer returned by a lookup stays valid
 * through later fills.
 */
#include "drivers/ddraw/QVResultCodeNames.h"

#include <map>
#include <string>


namespace {

// One row of the constant table: a code and the name printed for it; the name points at a string
// literal, so rows own nothing.
struct sResultName
{
    // Held as the signed value an HRESULT carries, so it can serve directly as a map key.
    long code;
    const char* name;
};

// DirectDraw and Direct3D codes: severity 1, facility 0x876, the number.
constexpr long DirectXResult(long number)
{
    // Adds the number to the base in unsigned arithmetic and then reads the 32-bit pattern back as
    // a signed int, so the code comes out negative as failure HRESULTs are; for example 450 gives
    // 0x88760000 + 0x1C2 = 0x887601C2, a negative value.
    return static_cast<long>(static_cast<int>(0x88760000u + static_cast<unsigned>(number)));
}

// A few DirectDraw names stand for standard COM codes.
constexpr long ComResult(unsigned value)
{
    // Reads the unsigned literal's bit pattern as a signed 32-bit value, so that 0x80004005u is
    // stored as a negative number in the same form as the keys DirectXResult makes.
    return static_cast<long>(static_cast<int>(value));
}

// Zero is the success code, so DD_OK is the one name in the table given to a non-failure code.
const long kSuccess = 0;
// Standard COM failure codes that DirectDraw reuses under its own names; each is named by exactly
// one row below.
const long kComFail = ComResult(0x80004005u);
const long kComInvalidArgument = ComResult(0x80070057u);
const long kComOutOfMemory = ComResult(0x8007000Eu);
const long kComNotImplemented = ComResult(0x80004001u);
const long kComNotInitialized = ComResult(0x800401F0u);

// Rows are listed by name, not by code; the map orders them by code, so the listing order would
// matter only if a code appeared twice, when the earlier row wins.
const sResultName kResultNames[] = {
    {kSuccess, "DD_OK"},
    {DirectXResult(5), "DDERR_ALREADYINITIALIZED"},
    {DirectXResult(574), "DDERR_BLTFASTCANTCLIP"},
    {DirectXResult(10), "DDERR_CANNOTATTACHSURFACE"},
    {DirectXResult(585), "DDERR_CANTCREATEDC"},
    {DirectXResult(583), "DDERR_CANTDUPLICATE"},
    {DirectXResult(435), "DDERR_CANTLOCKSURFACE"},
    {DirectXResult(640), "DDERR_CANTPAGELOCK"},
    {DirectXResult(660), "DDERR_CANTPAGEUNLOCK"},
    {DirectXResult(567), "DDERR_CLIPPERISUSINGHWND"},
    {DirectXResult(400), "DDERR_COLORKEYNOTSET"},
    {DirectXResult(40), "DDERR_CURRENTLYNOTAVAIL"},
    {DirectXResult(620), "DDERR_DCALREADYCREATED"},
    {DirectXResult(562), "DDERR_DIRECTDRAWALREADYCREATED"},
    {DirectXResult(55), "DDERR_EXCEPTION"},
    {DirectXResult(581), "DDERR_EXCLUSIVEMODEALREADYSET"},
    {kComFail, "DDERR_GENERIC"},
    {DirectXResult(90), "DDERR_HEIGHTALIGN"},
    {DirectXResult(571), "DDERR_HWNDALREADYSET"},
    {DirectXResult(570), "DDERR_HWNDSUBCLASSED"},
    {DirectXResult(588), "DDERR_IMPLICITLYCREATED"},
    {DirectXResult(95), "DDERR_INCOMPATIBLEPRIMARY"},
    {DirectXResult(100), "DDERR_INVALIDCAPS"},
    {DirectXResult(110), "DDERR_INVALIDCLIPLIST"},
    {DirectXResult(561), "DDERR_INVALIDDIRECTDRAWGUID"},
    {DirectXResult(120), "DDERR_INVALIDMODE"},
    {DirectXResult(130), "DDERR_INVALIDOBJECT"},
    {kComInvalidArgument, "DDERR_INVALIDPARAMS"},
    {DirectXResult(145), "DDERR_INVALIDPIXELFORMAT"},
    {DirectXResult(579), "DDERR_INVALIDPOSITION"},
    {DirectXResult(150), "DDERR_INVALIDRECT"},
    {DirectXResult(592), "DDERR_INVALIDSURFACETYPE"},
    {DirectXResult(160), "DDERR_LOCKEDSURFACES"},
    {DirectXResult(170), "DDERR_NO3D"},
    {DirectXResult(180), "DDERR_NOALPHAHW"},
    {DirectXResult(575), "DDERR_NOBLTHW"},
    {DirectXResult(205), "DDERR_NOCLIPLIST"},
    {DirectXResult(568), "DDERR_NOCLIPPERATTACHED"},
    {DirectXResult(210), "DDERR_NOCOLORCONVHW"},
    {DirectXResult(215), "DDERR_NOCOLORKEY"},
    {DirectXResult(220), "DDERR_NOCOLORKEYHW"},
    {DirectXResult(212), "DDERR_NOCOOPERATIVELEVELSET"},
    {DirectXResult(586), "DDERR_NODC"},
    {DirectXResult(576), "DDERR_NODDROPSHW"},
    {DirectXResult(563), "DDERR_NODIRECTDRAWHW"},
    {DirectXResult(222), "DDERR_NODIRECTDRAWSUPPORT"},
    {DirectXResult(565), "DDERR_NOEMULATION"},
    {DirectXResult(225), "DDERR_NOEXCLUSIVEMODE"},
    {DirectXResult(230), "DDERR_NOFLIPHW"},
    {DirectXResult(240), "DDERR_NOGDI"},
    {DirectXResult(569), "DDERR_NOHWND"},
    {DirectXResult(591), "DDERR_NOMIPMAPHW"},
    {DirectXResult(250), "DDERR_NOMIRRORHW"},
    {DirectXResult(578), "DDERR_NOOVERLAYDEST"},
    {DirectXResult(260), "DDERR_NOOVERLAYHW"},
    {DirectXResult(572), "DDERR_NOPALETTEATTACHED"},
    {DirectXResult(573), "DDERR_NOPALETTEHW"},
    {DirectXResult(280), "DDERR_NORASTEROPHW"},
    {DirectXResult(290), "DDERR_NOROTATIONHW"},
    {DirectXResult(310), "DDERR_NOSTRETCHHW"},
    {DirectXResult(316), "DDERR_NOT4BITCOLOR"},
    {DirectXResult(317), "DDERR_NOT4BITCOLORINDEX"},
    {DirectXResult(320), "DDERR_NOT8BITCOLOR"},
    {DirectXResult(580), "DDERR_NOTAOVERLAYSURFACE"},
    {DirectXResult(330), "DDERR_NOTEXTUREHW"},
    {DirectXResult(582), "DDERR_NOTFLIPPABLE"},
    {DirectXResult(255), "DDERR_NOTFOUND"},
    {kComNotInitialized, "DDERR_NOTINITIALIZED"},
    {DirectXResult(584), "DDERR_NOTLOCKED"},
    {DirectXResult(680), "DDERR_NOTPAGELOCKED"},
    {DirectXResult(589), "DDERR_NOTPALETTIZED"},
    {DirectXResult(335), "DDERR_NOVSYNCHW"},
    {DirectXResult(340), "DDERR_NOZBUFFERHW"},
    {DirectXResult(350), "DDERR_NOZOVERLAYHW"},
    {DirectXResult(360), "DDERR_OUTOFCAPS"},
    {kComOutOfMemory, "DDERR_OUTOFMEMORY"},
    {DirectXResult(380), "DDERR_OUTOFVIDEOMEMORY"},
    {DirectXResult(382), "DDERR_OVERLAYCANTCLIP"},
    {DirectXResult(384), "DDERR_OVERLAYCOLORKEYONLYONEACTIVE"},
    {DirectXResult(577), "DDERR_OVERLAYNOTVISIBLE"},
    {DirectXResult(387), "DDERR_PALETTEBUSY"},
    {DirectXResult(564), "DDERR_PRIMARYSURFACEALREADYEXISTS"},
    {DirectXResult(566), "DDERR_REGIONTOOSMALL"},
    {DirectXResult(410), "DDERR_SURFACEALREADYATTACHED"},
    {DirectXResult(420), "DDERR_SURFACEALREADYDEPENDENT"},
    {DirectXResult(430), "DDERR_SURFACEBUSY"},
    {DirectXResult(440), "DDERR_SURFACEISOBSCURED"},
    {DirectXResult(450), "DDERR_SURFACELOST"},
    {DirectXResult(460), "DDERR_SURFACENOTATTACHED"},
    {DirectXResult(470), "DDERR_TOOBIGHEIGHT"},
    {DirectXResult(480), "DDERR_TOOBIGSIZE"},
    {DirectXResult(490), "DDERR_TOOBIGWIDTH"},
    {kComNotImplemented, "DDERR_UNSUPPORTED"},
    {DirectXResult(510), "DDERR_UNSUPPORTEDFORMAT"},
    {DirectXResult(520), "DDERR_UNSUPPORTEDMASK"},
    {DirectXResult(590), "DDERR_UNSUPPORTEDMODE"},
    {DirectXResult(537), "DDERR_VERTICALBLANKINPROGRESS"},
    {DirectXResult(540), "DDERR_WASSTILLDRAWING"},
    {DirectXResult(587), "DDERR_WRONGMODE"},
    {DirectXResult(560), "DDERR_XALIGN"},
    {DirectXResult(700), "D3DERR_BADMAJORVERSION"},
    {DirectXResult(701), "D3DERR_BADMINORVERSION"},
    {DirectXResult(705), "D3DERR_INVALID_DEVICE"},
    {DirectXResult(706), "D3DERR_INITFAILED"},
    {DirectXResult(707), "D3DERR_DEVICEAGGREGATED"},
    {DirectXResult(710), "D3DERR_EXECUTE_CREATE_FAILED"},
    {DirectXResult(711), "D3DERR_EXECUTE_DESTROY_FAILED"},
    {DirectXResult(712), "D3DERR_EXECUTE_LOCK_FAILED"},
    {DirectXResult(713), "D3DERR_EXECUTE_UNLOCK_FAILED"},
    {DirectXResult(714), "D3DERR_EXECUTE_LOCKED"},
    {DirectXResult(715), "D3DERR_EXECUTE_NOT_LOCKED"},
    {DirectXResult(716), "D3DERR_EXECUTE_FAILED"},
    {DirectXResult(717), "D3DERR_EXECUTE_CLIPPED_FAILED"},
    {DirectXResult(720), "D3DERR_TEXTURE_NO_SUPPORT"},
    {DirectXResult(721), "D3DERR_TEXTURE_CREATE_FAILED"},
    {DirectXResult(722), "D3DERR_TEXTURE_DESTROY_FAILED"},
    {DirectXResult(723), "D3DERR_TEXTURE_LOCK_FAILED"},
    {DirectXResult(724), "D3DERR_TEXTURE_UNLOCK_FAILED"},
    {DirectXResult(725), "D3DERR_TEXTURE_LOAD_FAILED"},
    {DirectXResult(726), "D3DERR_TEXTURE_SWAP_FAILED"},
    {DirectXResult(727), "D3DERR_TEXTURE_LOCKED"},
    {DirectXResult(728), "D3DERR_TEXTURE_NOT_LOCKED"},
    {DirectXResult(729), "D3DERR_TEXTURE_GETSURF_FAILED"},
    {DirectXResult(730), "D3DERR_MATRIX_CREATE_FAILED"},
    {DirectXResult(731), "D3DERR_MATRIX_DESTROY_FAILED"},
    {DirectXResult(732), "D3DERR_MATRIX_SETDATA_FAILED"},
    {DirectXResult(733), "D3DERR_MATRIX_GETDATA_FAILED"},
    {DirectXResult(734), "D3DERR_SETVIEWPORTDATA_FAILED"},
    {DirectXResult(735), "D3DERR_INVALIDCURRENTVIEWPORT"},
    {DirectXResult(736), "D3DERR_INVALIDPRIMITIVETYPE"},
    {DirectXResult(737), "D3DERR_INVALIDVERTEXTYPE"},
    {DirectXResult(738), "D3DERR_TEXTURE_BADSIZE"},
    {DirectXResult(739), "D3DERR_INVALIDRAMPTEXTURE"},
    {DirectXResult(740), "D3DERR_MATERIAL_CREATE_FAILED"},
    {DirectXResult(741), "D3DERR_MATERIAL_DESTROY_FAILED"},
    {DirectXResult(742), "D3DERR_MATERIAL_SETDATA_FAILED"},
    {DirectXResult(743), "D3DERR_MATERIAL_GETDATA_FAILED"},
    {DirectXResult(744), "D3DERR_INVALIDPALETTE"},
    {DirectXResult(745), "D3DERR_ZBUFF_NEEDS_SYSTEMMEMORY"},
    {DirectXResult(746), "D3DERR_ZBUFF_NEEDS_VIDEOMEMORY"},
    {DirectXResult(747), "D3DERR_SURFACENOTINVIDMEM"},
    {DirectXResult(750), "D3DERR_LIGHT_SET_FAILED"},
    {DirectXResult(751), "D3DERR_LIGHTHASVIEWPORT"},
    {DirectXResult(752), "D3DERR_LIGHTNOTINTHISVIEWPORT"},
    {DirectXResult(760), "D3DERR_SCENE_IN_SCENE"},
    {DirectXResult(761), "D3DERR_SCENE_NOT_IN_SCENE"},
    {DirectXResult(762), "D3DERR_SCENE_BEGIN_FAILED"},
    {DirectXResult(763), "D3DERR_SCENE_END_FAILED"},
    {DirectXResult(770), "D3DERR_INBEGIN"},
    {DirectXResult(771), "D3DERR_NOTINBEGIN"},
    {DirectXResult(772), "D3DERR_NOVIEWPORTS"},
    {DirectXResult(773), "D3DERR_VIEWPORTDATANOTSET"},
    {DirectXResult(774), "D3DERR_VIEWPORTHASNODEVICE"},
    {DirectXResult(775), "D3DERR_NOCURRENTVIEWPORT"},
};

// A function-local static, built on first use, so the map exists whenever FillResultCodeNames or
// ResultCodeName runs, whatever the order in which static objects in other files are initialised.
std::map<long, std::string>& Names()
{
    static std::map<long, std::string> names;
    return names;
}

} // namespace

// Copies every table row into the map; a second call changes nothing, because std::map::insert
// leaves an existing key untouched.
void FillResultCodeNames()
{
    // Each name is copied into a std::string owned by the map, which is what ResultCodeName later
    // hands out pointers into.
    for (const sResultName& entry : kResultNames)
        Names().insert(std::make_pair(entry.code, std::string(entry.name)));
}

const char* ResultCodeName(long code)
{
    const std::map<long, std::string>& names = Names();
    // The code is cut to 32 bits and sign-extended exactly as the keys were built, so a code
    // carried in a wider long with only its low 32 bits set still finds its key.
    const auto found = names.find(static_cast<long>(static_cast<int>(code)));
    // The pointer is into the map's own string, and later insertions into a std::map do not move
    // existing nodes, so it stays valid after further fills.
    return found == names.end() ? nullptr : found->second.c_str();
}
