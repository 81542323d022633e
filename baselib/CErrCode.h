/*
 * Supplies the shared result codes as compile-time int32_t constants, so using them needs no
 * object and involves no state. The numbers fall into blocks: system codes count down from -10001,
 * library codes from -15001, and the game areas start at round hundreds from -20000 on. In most
 * areas the round number is the general failure and the numbers after it are specific cases.
 * BitHelper shows the intended use: a method returns ERR_CommonSuccess or one named code, and the
 * caller compares by name.
 */
#pragma once
#include <cstdint>

namespace Vantor::Base::ErrCode {

// One flat numbering of result codes: 0 is success, every failure is negative. Besides the
// library's own codes it names those of the system group and the game-module areas, which the
// library never returns itself but which callers share.
class CErrCode {
public:
    // success
    static constexpr int32_t ERR_CommonSuccess = 0;
    // system
    static constexpr int32_t ERR_SYS_ERROR = -10001;
    // The system block runs without gaps from -10001 to -10013, so the next free number is -10014.
    // The library block begins at -15001, which leaves ample room between them.
    static constexpr int32_t ERR_SYS_NOT_ENOUGH_MEMORY = -10002;
    static constexpr int32_t ERR_SYS_TIMEOUT = -10003;
    static constexpr int32_t ERR_SYS_THREAD_ERROR = -10004;
    static constexpr int32_t ERR_SYS_COROUTINE_ERROR = -10005;
    // Text failures go from general to specific: this code names no cause, -10007 names the
    // length, and -10008 and -10009 tell too short from too long. A handler for text failures has
    // to list -10006 to -10011, not just this one.
    static constexpr int32_t ERR_SYS_TXT_ERROR = -10006;
    static constexpr int32_t ERR_SYS_TXT_LENGTH_ERROR = -10007;
    static constexpr int32_t ERR_SYS_TXT_LENGTH_TOO_SHORT = -10008;
    static constexpr int32_t ERR_SYS_TXT_LENGTH_TOO_LONG = -10009;
    static constexpr int32_t ERR_SYS_TXT_LENGTH_INVALID_CHAR = -10010;
    static constexpr int32_t ERR_SYS_TXT_IS_EMPTY = -10011;
    static constexpr int32_t ERR_SYS_MODULE_ERROR = -10012;
    static constexpr int32_t ERR_SYS_MODULE_NOT_FOUND = -10013;
    // library
    static constexpr int32_t ERR_BASE_BIT_PARAMETER_ERROR = -15001;
    // Library numbers are not sorted strictly by topic. The DES and RSA parameter codes are -15002
    // and -15003, but their key generation codes are -15005 and -15006, with the event dispatcher
    // code in between. Compare with the named constants; a numeric range would catch a neighbour's
    // code.
    static constexpr int32_t ERR_BASE_DES_PARAMETER_ERROR = -15002;
    static constexpr int32_t ERR_BASE_RSA_PARAMETER_ERROR = -15003;
    static constexpr int32_t ERR_BASE_EVENTDISPATCHER_NO_EXIST_ERROR = -15004;
    static constexpr int32_t ERR_BASE_DES_GENERATEKEY_ERROR = -15005;
    static constexpr int32_t ERR_BASE_RSA_GENERATEKEY_ERROR = -15006;
    // TYPECOVER (-15007 and -15008) and TYPE_CHANGE (-15009 to -15011) are separate families
    // despite their similar names, so handling one does not cover the other.
    static constexpr int32_t ERR_BASE_TYPECOVER_STRING_PARAMETER_ERROR = -15007;
    static constexpr int32_t ERR_BASE_TYPECOVER_LENGTH_ERROR = -15008;
    static constexpr int32_t ERR_BASE_TYPE_CHANGE_ERROR = -15009;
    static constexpr int32_t ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR = -15010;
    static constexpr int32_t ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR = -15011;
    // The string family takes seven numbers in a row, -15012 to -15018. Three of them concern a
    // parameter or its length and two concern the old value, so a log entry should keep the exact
    // code.
    static constexpr int32_t ERR_BASE_STRING_INPUT_ERROR = -15012;
    static constexpr int32_t ERR_BASE_STRING_OLDVALUE_ERROR = -15013;
    static constexpr int32_t ERR_BASE_STRING_OLDVALUE_LENGTH_ERROR = -15014;
    static constexpr int32_t ERR_BASE_STRING_NOTMATCH_ERROR = -15015;
    static constexpr int32_t ERR_BASE_STRING_PARAMETER_ERROR = -15016;
    static constexpr int32_t ERR_BASE_STRING_STYLE_ERROR = -15017;
    static constexpr int32_t ERR_BASE_STRING_PARAMETER_LENGTH_ERROR = -15018;
    // ChinaDate does not report through these date codes: its range failures are thrown as
    // std::out_of_range. A caller that uses both styles has to check the result and catch the
    // exception.
    static constexpr int32_t ERR_BASE_TIMEDATE_PARAMETER_ERROR = -15019;
    static constexpr int32_t ERR_BASE_TIMEDATE_DATEDIFF_EXCEPTION = -15020;
    static constexpr int32_t ERR_BASE_TIMEDATE_EXCEPTION = -15021;
    static constexpr int32_t ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR = -15022;
    // A repeated, a null and a missing registration each have their own number, so a caller can
    // treat a harmless repeat differently from a lookup that found nothing.
    static constexpr int32_t ERR_BASE_PB_REGISTER_REPEAT = -15023;
    static constexpr int32_t ERR_BASE_PB_REGISTER_NULL = -15024;
    static constexpr int32_t ERR_BASE_PB_REGISTER_NOTFOUND = -15025;
    static constexpr int32_t ERR_BASE_PB_SERIAL_ERROR = -15026;
    // HTTP codes run from -15027 to -15031 and socket codes follow directly from -15032. Both
    // belong to the library block and are distinct from the ERR_NET_ codes that start at -22700,
    // so a handler for network trouble may need both sets.
    static constexpr int32_t ERR_BASE_NET_HTTP_URIREPEAT = -15027;
    static constexpr int32_t ERR_BASE_NET_HTTP_URIISNULL = -15028;
    static constexpr int32_t ERR_BASE_NET_HTTP_GETEXCEPTION = -15029;
    static constexpr int32_t ERR_BASE_NET_HTTP_POSTEXCEPTION = -15030;
    static constexpr int32_t ERR_BASE_NET_HTTP_POSTSTREAMERROR = -15031;
    static constexpr int32_t ERR_BASE_NET_SOCKET_ISCONNECTED = -15032;
    static constexpr int32_t ERR_BASE_NET_SOCKET_CONNEXCEPTION = -15033;
    static constexpr int32_t ERR_BASE_NET_SOCKET_DISCONNECT = -15034;
    static constexpr int32_t ERR_BASE_NET_SOCKET_SENDEXCEPTION = -15035;
    static constexpr int32_t ERR_BASE_NET_SOCKET_RECVEXCEPTION = -15036;
    static constexpr int32_t ERR_BASE_NET_SOCKET_MSGNOTENOUGHT = -15037;
    static constexpr int32_t ERR_BASE_NET_SOCKET_MSGDECODEERR = -15038;
    static constexpr int32_t ERR_BASE_NET_SOCKET_NETSTATEERR = -15039;
    static constexpr int32_t ERR_BASE_NET_SOCKET_NOCREATECLIENT = -15040;
    static constexpr int32_t ERR_BASE_NET_SOCKET_RECVQUEUENULL = -15041;
    // Last number of the library block; a further library code would continue at -15043. Existing
    // values should stay as they are, since the numbers are shared with callers and may already be
    // compared or logged.
    static constexpr int32_t ERR_BASE_NET_SOCKET_TMPRECVQUEUENULL = -15042;
    // activity
    static constexpr int32_t ERR_ACTIVITY_ERROR = -20000;
    // AI
    static constexpr int32_t ERR_AI_ERROR = -20100;
    // Path results share the negative range even where the name describes an outcome:
    // ERR_AI_PATH_HAS_ARRIVAL is -20103. A plain test for a value below zero therefore lumps
    // arrival together with a blocked path, and a caller that cares has to compare with the name
    // first.
    static constexpr int32_t ERR_AI_PATH_ERROR = -20101;
    static constexpr int32_t ERR_AI_PATH_CANNOT_ARRIVAL = -20102;
    static constexpr int32_t ERR_AI_PATH_HAS_ARRIVAL = -20103;
    static constexpr int32_t ERR_AI_PATH_HAS_OBST = -20104;
    static constexpr int32_t ERR_AI_PATH_CANNOT_MOVE = -20105;
    // animation
    static constexpr int32_t ERR_ANIMATION_ERROR = -20300;
    // Areas do not fill every hundred: AI starts at -20100 and animation at -20300, with nothing
    // at -20200. Dividing a code by 100 finds its block, but the result is not a running index of
    // areas.
    static constexpr int32_t ERR_ANIMATION_PARAMETER_ERROR = -20301;
    // character
    static constexpr int32_t ERR_CHARACTER_ERROR = -20400;
    // The six CONFIG codes, -20401 to -20406, differ by the kind of entry concerned. From -20407
    // on the codes describe the character or a collecting action instead, so -20406 is the border
    // between the two groups.
    static constexpr int32_t ERR_CHARACTER_CONFIG_CLOTH_ERROR = -20401;
    static constexpr int32_t ERR_CHARACTER_CONFIG_WEAPON_ERROR = -20402;
    static constexpr int32_t ERR_CHARACTER_CONFIG_NPC_ERROR = -20403;
    static constexpr int32_t ERR_CHARACTER_CONFIG_OGRE_ERROR = -20404;
    static constexpr int32_t ERR_CHARACTER_CONFIG_ITEM_ERROR = -20405;
    static constexpr int32_t ERR_CHARACTER_CONFIG_ACTION_ERROR = -20406;
    static constexpr int32_t ERR_CHARACTER_NOT_FOUND = -20407;
    static constexpr int32_t ERR_CHARACTER_NO_SELECTION = -20408;
    static constexpr int32_t ERR_CHARACTER_TOO_MANY_ROLES = -20409;
    static constexpr int32_t ERR_CHARACTER_COLLECT_NOTASK = -20410;
    static constexpr int32_t ERR_CHARACTER_COLLECT_NOITEM = -20411;
    // chat
    static constexpr int32_t ERR_CHAT_ERROR = -20600;
    static constexpr int32_t ERR_CHAT_OWNCHANNEL_FULL = -20601;
    // effect
    static constexpr int32_t ERR_EFFECT_ERROR = -20700;
    // A missing configuration has no common code. Effect uses -20701, UI uses -22301 and scene
    // uses -23102, so the number also tells which area failed.
    static constexpr int32_t ERR_EFFECT_CONFIG_NOT_FOUND = -20701;
    // guidance
    static constexpr int32_t ERR_GUIDANCE_ERROR = -20800;
    // international
    static constexpr int32_t ERR_INTERNATIONAL_ERROR = -21000;
    // log
    static constexpr int32_t ERR_LOG_ERROR = -21100;
    static constexpr int32_t ERR_LOG_TYPE_ERROR = -21101;
    // login
    static constexpr int32_t ERR_LOGIN_ERROR = -21200;
    static constexpr int32_t ERR_LOGIN_UIDPWD_ERROR = -21201;
    // mail
    static constexpr int32_t ERR_MAIL_GM_ERROR = -21300;
    // Unlike its neighbours, the mail area has no plain general code: its round number -21300 is
    // the GM error. Code that treats each round hundred as "something failed in this area" would
    // misread it here.
    static constexpr int32_t ERR_MAIL_NO_RECEIVER = -21301;
    static constexpr int32_t ERR_MAIL_NO_TITLE = -21302;
    static constexpr int32_t ERR_MAIL_SENDSELF = -21303;
    static constexpr int32_t ERR_MAIL_NO_SELECTED_MAIL = -21304;
    static constexpr int32_t ERR_MAIL_HAVE_UNREAD = -21305;
    static constexpr int32_t ERR_MAIL_NO_SELECTED_ITEM = -21306;
    static constexpr int32_t ERR_MAIL_NOT_ENOUGH_MONEY = -21307;
    static constexpr int32_t ERR_MAIL_ITEMS_FULL = -21308;
    static constexpr int32_t ERR_MAIL_DELETE_UNREAD = -21309;
    // relation
    static constexpr int32_t ERR_RELATION_ERROR = -21400;
    // resource holder
    static constexpr int32_t ERR_RESOURCEHOLDER_ERROR = -21500;
    // reward
    static constexpr int32_t ERR_REWARD_ERROR = -21600;
    // skill
    static constexpr int32_t ERR_SKILL_ERROR = -21700;
    // This is the longest game block, -21700 to -21727. Shortages come first (-21701 to -21703),
    // then conditions such as cooldown, protection and riding, then the target codes from -21711
    // and the weapon codes from -21724.
    static constexpr int32_t ERR_SKILL_NOT_ENOUGH_HP = -21701;
    static constexpr int32_t ERR_SKILL_NOT_ENOUGH_MP = -21702;
    static constexpr int32_t ERR_SKILL_NOT_ENOUGH_ITEM = -21703;
    static constexpr int32_t ERR_SKILL_YOU_ARE_DIED = -21704;
    static constexpr int32_t ERR_SKILL_COOL_DOWN = -21705;
    static constexpr int32_t ERR_SKILL_IN_PROTECTION = -21706;
    static constexpr int32_t ERR_SKILL_IN_NEUTRALITY = -21707;
    static constexpr int32_t ERR_SKILL_PK_FREE = -21708;
    static constexpr int32_t ERR_SKILL_ON_RIDE = -21709;
    static constexpr int32_t ERR_SKILL_STATE_ERROR = -21710;
    // General target failure, followed by the specific ones down to -21723. Protection and PK_FREE
    // also exist without TARGET in the name, as -21706 and -21708, so take care to pick the
    // constant for the right side.
    static constexpr int32_t ERR_SKILL_TARGET_ERROR = -21711;
    static constexpr int32_t ERR_SKILL_TARGET_NONE = -21712;
    static constexpr int32_t ERR_SKILL_TARGET_IS_DEAD = -21713;
    static constexpr int32_t ERR_SKILL_TARGET_IS_LIVING = -21714;
    static constexpr int32_t ERR_SKILL_TARGET_IS_INVALID = -21715;
    static constexpr int32_t ERR_SKILL_TARGET_IS_ENEMY = -21716;
    static constexpr int32_t ERR_SKILL_TARGET_IN_PROTECTION = -21717;
    static constexpr int32_t ERR_SKILL_TARGET_PK_FREE = -21718;
    static constexpr int32_t ERR_SKILL_TARGET_NOT_IN_RANGE = -21719;
    static constexpr int32_t ERR_SKILL_TARGET_IS_YOURSELF = -21720;
    static constexpr int32_t ERR_SKILL_TARGET_IS_YOUR_SIDE = -21721;
    static constexpr int32_t ERR_SKILL_TARGET_IS_YOUR_BABY = -21722;
    static constexpr int32_t ERR_SKILL_TARGET_IS_NPC = -21723;
    // The weapon codes close the block: one general code and three specific ones. A new target
    // code could not be placed beside its relatives without renumbering these, so it would have to
    // follow -21727.
    static constexpr int32_t ERR_SKILL_WEAPON_ERROR = -21724;
    static constexpr int32_t ERR_SKILL_WEAPON_NOT_EQUIP = -21725;
    static constexpr int32_t ERR_SKILL_WEAPON_NOT_MATCH = -21726;
    static constexpr int32_t ERR_SKILL_WEAPON_HAS_MANGLED = -21727;
    // state machine
    static constexpr int32_t ERR_STATE_MACHINE_ERROR = -21800;
    // story
    static constexpr int32_t ERR_STORY_ERROR = -21900;
    // task
    static constexpr int32_t ERR_TASK_ERROR = -22000;
    // trade
    static constexpr int32_t ERR_TRADE_ERROR = -22200;
    // Lack of money is numbered per area: -22201 for trade and -21307 for mail. A shared "not
    // enough money" message has to be mapped from both.
    static constexpr int32_t ERR_TRADE_NOTENOUGHMONEY = -22201;
    // UI
    static constexpr int32_t ERR_UI_ERROR = -22300;
    static constexpr int32_t ERR_UI_CONFIG_NOT_FOUND = -22301;
    // version
    static constexpr int32_t ERR_VERSION_ERROR = -22500;
    // The numbering jumps from -22500 to -22502. Use the constant and do not work out a value by
    // counting entries.
    static constexpr int32_t ERR_VERSION_VERSION_EXPIRED = -22502;
    // data manager
    static constexpr int32_t ERR_DATA_MANAGER_ERROR = -22600;
    // network
    static constexpr int32_t ERR_NET_ERROR = -22700;
    static constexpr int32_t ERR_NET_CONNECTION_ERROR = -22701;
    // Timeouts are spread over several codes: this one, ERR_SYS_TIMEOUT at -10003 and
    // ERR_NET_PDU_TIMEC_OUT at -22718. Retry logic that checks just one of them misses the others.
    static constexpr int32_t ERR_NET_TIMEOUT = -22702;
    static constexpr int32_t ERR_NET_IP_ERROR = -22703;
    static constexpr int32_t ERR_NET_IP_BIND_ERROR = -22704;
    static constexpr int32_t ERR_NET_SERVER_START_ERROR = -22705;
    static constexpr int32_t ERR_NET_RECV_DATA_ERROR = -22706;
    static constexpr int32_t ERR_NET_SEND_DATA_ERROR = -22707;
    static constexpr int32_t ERR_NET_TOO_MANY_CONNECTION = -22708;
    static constexpr int32_t ERR_NET_NOT_ENOUGH_BUFFER = -22709;
    static constexpr int32_t ERR_NET_PDU_INVALID_FIELD = -22709;
    static constexpr int32_t ERR_NET_CLOSED = -22711;
    static constexpr int32_t ERR_NET_INVALID = -22712;
    // General PDU failure; length, parse, checksum and protocol problems follow it with their own
    // numbers.
    static constexpr int32_t ERR_NET_PDU_ERROR = -22713;
    static constexpr int32_t ERR_NET_PDU_LENGTH_ERROR = -22714;
    static constexpr int32_t ERR_NET_PDU_PARSEC_ERROR = -22715;
    static constexpr int32_t ERR_NET_PDU_CHECKSUM_ERROR = -22716;
    static constexpr int32_t ERR_NET_PDU_INVALID_PROTOCOL = -22717;
    static constexpr int32_t ERR_NET_PDU_TIMEC_OUT = -22718;
    // -22719 is not used, so this value does not follow directly from the one above.
    static constexpr int32_t ERR_NET_PDU_UNKNOWN_VERSION = -22720;
    // asset and file
    static constexpr int32_t ERR_ASSET_ERROR = -22900;
    static constexpr int32_t ERR_ASSET_FILE_NOT_FOUND = -22901;
    static constexpr int32_t ERR_ASSET_FILE_RW_ERROR = -22902;
    static constexpr int32_t ERR_ASSET_FILE_DISK_FULL = -22903;
    static constexpr int32_t ERR_ASSET_FILE_LOAD_ERROR = -22904;
    static constexpr int32_t ERR_ASSET_PATH_NOT_FOUND = -22905;
    static constexpr int32_t ERR_ASSET_PATH_CREATE_ERROR = -22906;
    static constexpr int32_t ERR_ASSET_PATH_CHANEC_ERROR = -22907;
    static constexpr int32_t ERR_ASSET_PATH_RW_ERROR = -22908;
    static constexpr int32_t ERR_ASSET_PARAMETER_NULL = -22909;
    static constexpr int32_t ERR_ASSET_LOAD_STYLE_NOT_FOUND = -22910;
    static constexpr int32_t ERR_ASSET_LOADED_OBJECT_NOT_FOUND = -22911;
    static constexpr int32_t ERR_ASSET_FILE_ARGUMENT_ERROR = -22912;
    static constexpr int32_t ERR_ASSET_FILE_COPY_ERROR = -22913;
    static constexpr int32_t ERR_ASSET_FILE_DELETE_ERROR = -22914;
    // This code and the next carry the ERR_BASE_ prefix but are numbered in the asset block, at
    // -22915 and -22916. The prefix therefore does not prove that a value lies in the -15000
    // range.
    static constexpr int32_t ERR_BASE_FILE_NO_EXIST_ERROR = -22915;
    static constexpr int32_t ERR_BASE_FILE_LOADMAP_EXCEPTION_ERROR = -22916;
    static constexpr int32_t ERR_ASSET_FILE_ENCODING_ERROR = -22917;
    // Absence and presence of a folder are both failures here, -22918 and -22919. Which of them is
    // a real problem depends on what the caller was trying to do.
    static constexpr int32_t ERR_ASSET_FOLDER_NOTEXIST = -22918;
    static constexpr int32_t ERR_ASSET_FOLDER_EXIST = -22919;
    static constexpr int32_t ERR_ASSET_FOLDER_NOTEMPTY = -22920;
    // control
    static constexpr int32_t ERR_CONTROL_ERROR = -23000;
    // scene
    static constexpr int32_t ERR_SCENE_ERROR = -23100;
    static constexpr int32_t ERR_SCENE_NOT_FOUND = -23101;
    static constexpr int32_t ERR_SCENE_CONFIG_NOT_FOUND = -23102;
    static constexpr int32_t ERR_SCENE_CONFIG_LIST_ERROR = -23103;
    // The three codes from here refine ERR_SCENE_CONFIG_LIST_ERROR by the kind of entry not found:
    // NPC, ogre or teleport.
    static constexpr int32_t ERR_SCENE_CONFIG_LIST_NPC_NOT_FOUND = -23104;
    static constexpr int32_t ERR_SCENE_CONFIG_LIST_OGRE_NOT_FOUND = -23105;
    static constexpr int32_t ERR_SCENE_CONFIG_LIST_TELEPORT_NOT_FOUND = -23106;
    // compression
    static constexpr int32_t ERR_BASE_ZIP_BZIP2COMPRESS_ERROR = -23200;
    // Each format takes a pair, compression on the even number and decompression on the odd one
    // after it: -23200 and -23201, -23202 and -23203, -23204 and -23205. The block has no general
    // code, since its round number already means a failed bzip2 compression.
    static constexpr int32_t ERR_BASE_ZIP_BZIP2DECOMPRESS_ERROR = -23201;
    static constexpr int32_t ERR_BASE_ZIP_GZIPCOMPRESS_ERROR = -23202;
    static constexpr int32_t ERR_BASE_ZIP_GZIPDECOMPRESS_ERROR = -23203;
    static constexpr int32_t ERR_BASE_ZIP_ZIPCOMPRESS_ERROR = -23204;
    static constexpr int32_t ERR_BASE_ZIP_ZIPDECOMPRESS_ERROR = -23205;
};

}  // namespace Vantor::Base::ErrCode
