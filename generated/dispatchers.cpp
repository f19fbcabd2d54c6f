// Page dispatchers: guest pc and mapped bank -> the entry stub of a region
// with a case for that pc, or the interpreter. Written by dorvex-translate;
// do not edit.
#include "dispatchers.h"
#include "gb.h"
#include "regions.h"

void dorvex_select_actor_frame_id(gb_context* ctx);
void dorvex_stage_actor_frame(gb_context* ctx);
void dorvex_upload_actor_tile_quarter(gb_context* ctx);
void dorvex_upload_actor_tiles_0_to_3(gb_context* ctx);
void dorvex_upload_actor_tiles_12_to_15(gb_context* ctx);
void dorvex_upload_actor_tiles_4_to_7(gb_context* ctx);
void dorvex_upload_actor_tiles_8_to_11(gb_context* ctx);
void func_00b0(gb_context* ctx);
void func_0150(gb_context* ctx);
void func_0154(gb_context* ctx);
void func_016c(gb_context* ctx);
void func_0185(gb_context* ctx);
void func_019c(gb_context* ctx);
void func_01_41a8(gb_context* ctx);
void func_01_4228(gb_context* ctx);
void func_01_43fd(gb_context* ctx);
void func_01_44a4(gb_context* ctx);
void func_01_454b(gb_context* ctx);
void func_01_455b(gb_context* ctx);
void func_01_478e(gb_context* ctx);
void func_01_47ec(gb_context* ctx);
void func_01_485e(gb_context* ctx);
void func_01_4a59(gb_context* ctx);
void func_01_5668(gb_context* ctx);
void func_01_56a5(gb_context* ctx);
void func_01_56f0(gb_context* ctx);
void func_01_5744(gb_context* ctx);
void func_01_5797(gb_context* ctx);
void func_01_57eb(gb_context* ctx);
void func_01_5843(gb_context* ctx);
void func_01_58b3(gb_context* ctx);
void func_01_5918(gb_context* ctx);
void func_01_5988(gb_context* ctx);
void func_01_59de(gb_context* ctx);
void func_01_5a62(gb_context* ctx);
void func_01_5ad9(gb_context* ctx);
void func_01_5b59(gb_context* ctx);
void func_01_5bc1(gb_context* ctx);
void func_01_5c55(gb_context* ctx);
void func_01_5ce6(gb_context* ctx);
void func_01_5d71(gb_context* ctx);
void func_01_5dec(gb_context* ctx);
void func_01_5e94(gb_context* ctx);
void func_01_5f4c(gb_context* ctx);
void func_01_5f60(gb_context* ctx);
void func_01_6107(gb_context* ctx);
void func_01_61b0(gb_context* ctx);
void func_01_61c5(gb_context* ctx);
void func_01_6269(gb_context* ctx);
void func_01_637c(gb_context* ctx);
void func_01_6391(gb_context* ctx);
void func_01_7210(gb_context* ctx);
void func_01_7426(gb_context* ctx);
void func_01_7493(gb_context* ctx);
void func_01_74ec(gb_context* ctx);
void func_01_7523(gb_context* ctx);
void func_01_77ff(gb_context* ctx);
void func_01_7804(gb_context* ctx);
void func_01_7809(gb_context* ctx);
void func_01_780e(gb_context* ctx);
void func_01_7813(gb_context* ctx);
void func_01_781d(gb_context* ctx);
void func_01_782a(gb_context* ctx);
void func_01_7830(gb_context* ctx);
void func_01_783a(gb_context* ctx);
void func_01_783e(gb_context* ctx);
void func_01_7862(gb_context* ctx);
void func_01_7868(gb_context* ctx);
void func_01_7878(gb_context* ctx);
void func_01_788d(gb_context* ctx);
void func_01_7898(gb_context* ctx);
void func_01_78a3(gb_context* ctx);
void func_01_78ae(gb_context* ctx);
void func_01_78ba(gb_context* ctx);
void func_01_78cd(gb_context* ctx);
void func_01_78d3(gb_context* ctx);
void func_01_78d8(gb_context* ctx);
void func_01_78eb(gb_context* ctx);
void func_01_78f0(gb_context* ctx);
void func_01_78f6(gb_context* ctx);
void func_01_790b(gb_context* ctx);
void func_01_7920(gb_context* ctx);
void func_01_7938(gb_context* ctx);
void func_01_794d(gb_context* ctx);
void func_01_7954(gb_context* ctx);
void func_01_7967(gb_context* ctx);
void func_01_798d(gb_context* ctx);
void func_01_79e2(gb_context* ctx);
void func_020e(gb_context* ctx);
void func_022a(gb_context* ctx);
void func_0230(gb_context* ctx);
void func_026c(gb_context* ctx);
void func_0272(gb_context* ctx);
void func_0289(gb_context* ctx);
void func_02_4000(gb_context* ctx);
void func_02_40aa(gb_context* ctx);
void func_02_40be(gb_context* ctx);
void func_02_413c(gb_context* ctx);
void func_02_4158(gb_context* ctx);
void func_02_418f(gb_context* ctx);
void func_02_41bb(gb_context* ctx);
void func_02_4207(gb_context* ctx);
void func_02_4216(gb_context* ctx);
void func_02_42c7(gb_context* ctx);
void func_02_4432(gb_context* ctx);
void func_02_4444(gb_context* ctx);
void func_02_4456(gb_context* ctx);
void func_02_446b(gb_context* ctx);
void func_02_4480(gb_context* ctx);
void func_02_44b5(gb_context* ctx);
void func_02_44bd(gb_context* ctx);
void func_02_4553(gb_context* ctx);
void func_02_45ea(gb_context* ctx);
void func_02_4614(gb_context* ctx);
void func_02_4640(gb_context* ctx);
void func_02_469a(gb_context* ctx);
void func_02_46c6(gb_context* ctx);
void func_02_470f(gb_context* ctx);
void func_02_4758(gb_context* ctx);
void func_02_47a1(gb_context* ctx);
void func_02_47de(gb_context* ctx);
void func_02_482e(gb_context* ctx);
void func_02_48a8(gb_context* ctx);
void func_02_48af(gb_context* ctx);
void func_02_4929(gb_context* ctx);
void func_02_498d(gb_context* ctx);
void func_02_49a6(gb_context* ctx);
void func_02_4a0a(gb_context* ctx);
void func_02_4a61(gb_context* ctx);
void func_02_4a75(gb_context* ctx);
void func_02_4abc(gb_context* ctx);
void func_02_4bc0(gb_context* ctx);
void func_02_4bcb(gb_context* ctx);
void func_02_4c14(gb_context* ctx);
void func_02_4c1e(gb_context* ctx);
void func_02_4c9d(gb_context* ctx);
void func_02_4ca8(gb_context* ctx);
void func_02_4cc5(gb_context* ctx);
void func_02_5c34(gb_context* ctx);
void func_02_5c48(gb_context* ctx);
void func_02_5c55(gb_context* ctx);
void func_02_5c90(gb_context* ctx);
void func_02_5c98(gb_context* ctx);
void func_02_5d04(gb_context* ctx);
void func_02_5d57(gb_context* ctx);
void func_02_5d71(gb_context* ctx);
void func_02_5dc6(gb_context* ctx);
void func_02_5e1b(gb_context* ctx);
void func_02_5e27(gb_context* ctx);
void func_02_5e33(gb_context* ctx);
void func_02_5e57(gb_context* ctx);
void func_02_5e63(gb_context* ctx);
void func_02_5e73(gb_context* ctx);
void func_02_5ec2(gb_context* ctx);
void func_02_5ed3(gb_context* ctx);
void func_02_5ee8(gb_context* ctx);
void func_02_5f2e(gb_context* ctx);
void func_02_5f80(gb_context* ctx);
void func_02_5fe0(gb_context* ctx);
void func_02_61b3(gb_context* ctx);
void func_02_6201(gb_context* ctx);
void func_02_6291(gb_context* ctx);
void func_02_62dc(gb_context* ctx);
void func_02_6363(gb_context* ctx);
void func_02_63fc(gb_context* ctx);
void func_02_64c8(gb_context* ctx);
void func_02_64d4(gb_context* ctx);
void func_02_64f1(gb_context* ctx);
void func_02_6525(gb_context* ctx);
void func_02_654d(gb_context* ctx);
void func_02_657e(gb_context* ctx);
void func_02_65a4(gb_context* ctx);
void func_02_65b7(gb_context* ctx);
void func_02_660f(gb_context* ctx);
void func_02_668e(gb_context* ctx);
void func_02_6696(gb_context* ctx);
void func_02_669e(gb_context* ctx);
void func_02_66a6(gb_context* ctx);
void func_02_66ae(gb_context* ctx);
void func_02_66cb(gb_context* ctx);
void func_02_66db(gb_context* ctx);
void func_02_66f6(gb_context* ctx);
void func_02_670b(gb_context* ctx);
void func_02_6718(gb_context* ctx);
void func_02_6740(gb_context* ctx);
void func_02_675d(gb_context* ctx);
void func_02_6831(gb_context* ctx);
void func_02_6a64(gb_context* ctx);
void func_02_6ab7(gb_context* ctx);
void func_02_6adb(gb_context* ctx);
void func_030a(gb_context* ctx);
void func_03_5598(gb_context* ctx);
void func_03_55b6(gb_context* ctx);
void func_03_55d7(gb_context* ctx);
void func_03_55ff(gb_context* ctx);
void func_03_5620(gb_context* ctx);
void func_03_5650(gb_context* ctx);
void func_03_56e1(gb_context* ctx);
void func_03_57c1(gb_context* ctx);
void func_03_5862(gb_context* ctx);
void func_03_5879(gb_context* ctx);
void func_03_58c2(gb_context* ctx);
void func_03_5930(gb_context* ctx);
void func_03_5979(gb_context* ctx);
void func_03_59d6(gb_context* ctx);
void func_03_5a10(gb_context* ctx);
void func_03_5a34(gb_context* ctx);
void func_03_5a46(gb_context* ctx);
void func_03_5a5c(gb_context* ctx);
void func_03_5a92(gb_context* ctx);
void func_03_5aa1(gb_context* ctx);
void func_03_5ad9(gb_context* ctx);
void func_03_5b92(gb_context* ctx);
void func_03_5c40(gb_context* ctx);
void func_03_5d2b(gb_context* ctx);
void func_03_5e00(gb_context* ctx);
void func_03_5e15(gb_context* ctx);
void func_03_5ea7(gb_context* ctx);
void func_03_6017(gb_context* ctx);
void func_03_608b(gb_context* ctx);
void func_03_60b0(gb_context* ctx);
void func_03_60de(gb_context* ctx);
void func_03_6103(gb_context* ctx);
void func_03_6124(gb_context* ctx);
void func_03_613e(gb_context* ctx);
void func_03_6166(gb_context* ctx);
void func_03_625c(gb_context* ctx);
void func_03_64c6(gb_context* ctx);
void func_03_64de(gb_context* ctx);
void func_03_64e0(gb_context* ctx);
void func_03_65db(gb_context* ctx);
void func_03_6bb5(gb_context* ctx);
void func_03_6bcf(gb_context* ctx);
void func_03_6c0e(gb_context* ctx);
void func_03_6c7d(gb_context* ctx);
void func_03_6cb4(gb_context* ctx);
void func_03_6cbf(gb_context* ctx);
void func_03_6cd9(gb_context* ctx);
void func_03_6ce3(gb_context* ctx);
void func_03_6d0f(gb_context* ctx);
void func_03_7cfb(gb_context* ctx);
void func_03b1(gb_context* ctx);
void func_03b6(gb_context* ctx);
void func_03e2(gb_context* ctx);
void func_040e(gb_context* ctx);
void func_0412(gb_context* ctx);
void func_0454(gb_context* ctx);
void func_0459(gb_context* ctx);
void func_045d(gb_context* ctx);
void func_045e(gb_context* ctx);
void func_0463(gb_context* ctx);
void func_0474(gb_context* ctx);
void func_04a8(gb_context* ctx);
void func_04d3(gb_context* ctx);
void func_04e2(gb_context* ctx);
void func_0535(gb_context* ctx);
void func_055c(gb_context* ctx);
void func_0561(gb_context* ctx);
void func_05a2(gb_context* ctx);
void func_05b9(gb_context* ctx);
void func_05cc(gb_context* ctx);
void func_05e5(gb_context* ctx);
void func_05f8(gb_context* ctx);
void func_065f(gb_context* ctx);
void func_06_48bc(gb_context* ctx);
void func_06_48f7(gb_context* ctx);
void func_06_492f(gb_context* ctx);
void func_06_495e(gb_context* ctx);
void func_06_49b6(gb_context* ctx);
void func_06_4a05(gb_context* ctx);
void func_06_4a1b(gb_context* ctx);
void func_06_4a40(gb_context* ctx);
void func_06_4b15(gb_context* ctx);
void func_06_4b72(gb_context* ctx);
void func_06_4b8f(gb_context* ctx);
void func_06_4bab(gb_context* ctx);
void func_06_4bca(gb_context* ctx);
void func_06_4c10(gb_context* ctx);
void func_06_4c77(gb_context* ctx);
void func_06_4c8a(gb_context* ctx);
void func_06_4ca2(gb_context* ctx);
void func_06_4d29(gb_context* ctx);
void func_06_4d39(gb_context* ctx);
void func_06_4dac(gb_context* ctx);
void func_06_50f2(gb_context* ctx);
void func_06_5110(gb_context* ctx);
void func_06_68a3(gb_context* ctx);
void func_06_6c8a(gb_context* ctx);
void func_06_6cf3(gb_context* ctx);
void func_06_6dbc(gb_context* ctx);
void func_06a6(gb_context* ctx);
void func_0777(gb_context* ctx);
void func_07b4(gb_context* ctx);
void func_0890(gb_context* ctx);
void func_08a9(gb_context* ctx);
void func_0978(gb_context* ctx);
void func_09a8(gb_context* ctx);
void func_09ca(gb_context* ctx);
void func_0a80(gb_context* ctx);
void func_0acc(gb_context* ctx);
void func_0b1f(gb_context* ctx);
void func_0b2f(gb_context* ctx);
void func_0b37(gb_context* ctx);
void func_0b39(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_0b6f(gb_context* ctx);
void func_0b87(gb_context* ctx);
void func_0b98(gb_context* ctx);
void func_0bcf(gb_context* ctx);
void func_0bda(gb_context* ctx);
void func_0be5(gb_context* ctx);
void func_0bf0(gb_context* ctx);
void func_0bfb(gb_context* ctx);
void func_0c03(gb_context* ctx);
void func_0c08(gb_context* ctx);
void func_0caa(gb_context* ctx);
void func_0dba(gb_context* ctx);
void func_0e7e(gb_context* ctx);
void func_0e87(gb_context* ctx);
void func_0e92(gb_context* ctx);
void func_0f_404a(gb_context* ctx);
void func_0f_4053(gb_context* ctx);
void func_0f_4056(gb_context* ctx);
void func_0f_4059(gb_context* ctx);
void func_0f_405c(gb_context* ctx);
void func_0f_4062(gb_context* ctx);
void func_0f_406b(gb_context* ctx);
void func_0f_4071(gb_context* ctx);
void func_0f_4074(gb_context* ctx);
void func_0f_4080(gb_context* ctx);
void func_0f_4089(gb_context* ctx);
void func_0f_4098(gb_context* ctx);
void func_0f_409b(gb_context* ctx);
void func_0f_40b0(gb_context* ctx);
void func_0f_40d2(gb_context* ctx);
void func_0f_40f0(gb_context* ctx);
void func_0f_4175(gb_context* ctx);
void func_0f_419d(gb_context* ctx);
void func_0f_41cb(gb_context* ctx);
void func_0f_41e8(gb_context* ctx);
void func_0f_4289(gb_context* ctx);
void func_0f_4297(gb_context* ctx);
void func_0f_430c(gb_context* ctx);
void func_0f_4316(gb_context* ctx);
void func_0f_4321(gb_context* ctx);
void func_0f_4348(gb_context* ctx);
void func_0f_434a(gb_context* ctx);
void func_0f_4352(gb_context* ctx);
void func_0f_437c(gb_context* ctx);
void func_0f_43a3(gb_context* ctx);
void func_0f_43c2(gb_context* ctx);
void func_0f_43ff(gb_context* ctx);
void func_0f_440e(gb_context* ctx);
void func_0f_4436(gb_context* ctx);
void func_0f_443c(gb_context* ctx);
void func_0f_4444(gb_context* ctx);
void func_0f_4445(gb_context* ctx);
void func_0f_444e(gb_context* ctx);
void func_0f_44b3(gb_context* ctx);
void func_0f_44c8(gb_context* ctx);
void func_0f_44d0(gb_context* ctx);
void func_0f_44d6(gb_context* ctx);
void func_0f_44db(gb_context* ctx);
void func_0f_44ef(gb_context* ctx);
void func_0f_44f6(gb_context* ctx);
void func_0f_4509(gb_context* ctx);
void func_0f_4529(gb_context* ctx);
void func_0f_4544(gb_context* ctx);
void func_0f_457a(gb_context* ctx);
void func_0f_457b(gb_context* ctx);
void func_0f_45aa(gb_context* ctx);
void func_0f_45be(gb_context* ctx);
void func_0f_45ca(gb_context* ctx);
void func_0f_45d2(gb_context* ctx);
void func_0f_45df(gb_context* ctx);
void func_0f_45e6(gb_context* ctx);
void func_0f_4615(gb_context* ctx);
void func_0f_461b(gb_context* ctx);
void func_0f_461f(gb_context* ctx);
void func_0f_463d(gb_context* ctx);
void func_0f_4646(gb_context* ctx);
void func_0f_465f(gb_context* ctx);
void func_0f_466e(gb_context* ctx);
void func_0f_4677(gb_context* ctx);
void func_0f_4690(gb_context* ctx);
void func_0f_46a7(gb_context* ctx);
void func_0f_46b7(gb_context* ctx);
void func_0f_46d5(gb_context* ctx);
void func_0f_46da(gb_context* ctx);
void func_0f_471d(gb_context* ctx);
void func_0f_477a(gb_context* ctx);
void func_0f_48a2(gb_context* ctx);
void func_0f_48f0(gb_context* ctx);
void func_0f_4916(gb_context* ctx);
void func_0f_4919(gb_context* ctx);
void func_0f_4953(gb_context* ctx);
void func_0f_4959(gb_context* ctx);
void func_0f_4964(gb_context* ctx);
void func_0f_4969(gb_context* ctx);
void func_0f_498f(gb_context* ctx);
void func_0f_4995(gb_context* ctx);
void func_0f_4a0a(gb_context* ctx);
void func_0f_4a80(gb_context* ctx);
void func_0f_4b24(gb_context* ctx);
void func_0f_4ddf(gb_context* ctx);
void func_0f_4f47(gb_context* ctx);
void func_0f_5207(gb_context* ctx);
void func_0f_5698(gb_context* ctx);
void func_0f_5864(gb_context* ctx);
void func_0f_5b6d(gb_context* ctx);
void func_0f_5e60(gb_context* ctx);
void func_0f_60e7(gb_context* ctx);
void func_0f_63fc(gb_context* ctx);
void func_0f_67d5(gb_context* ctx);
void func_0f_6b83(gb_context* ctx);
void func_0f_6d8a(gb_context* ctx);
void func_0f_6e68(gb_context* ctx);
void func_0f_737d(gb_context* ctx);
void func_0f_73aa(gb_context* ctx);
void func_0f_73d7(gb_context* ctx);
void func_0f_7408(gb_context* ctx);
void func_0f_742a(gb_context* ctx);
void func_0f_7473(gb_context* ctx);
void func_0f_74a0(gb_context* ctx);
void func_0f_74d9(gb_context* ctx);
void func_0f_750d(gb_context* ctx);
void func_0f_753e(gb_context* ctx);
void func_0f_756f(gb_context* ctx);
void func_0f_7598(gb_context* ctx);
void func_0f_75c5(gb_context* ctx);
void func_0f_75f2(gb_context* ctx);
void func_0f_7621(gb_context* ctx);
void func_0f_7654(gb_context* ctx);
void func_0f_7692(gb_context* ctx);
void func_0f_7926(gb_context* ctx);
void func_0f_7943(gb_context* ctx);
void func_0f_796b(gb_context* ctx);
void func_0f_7997(gb_context* ctx);
void func_0f_79b4(gb_context* ctx);
void func_0f_79d1(gb_context* ctx);
void func_0f_79ee(gb_context* ctx);
void func_0f_7a0b(gb_context* ctx);
void func_0f_7a2d(gb_context* ctx);
void func_1331(gb_context* ctx);
void func_1350(gb_context* ctx);
void func_1366(gb_context* ctx);
void func_1391(gb_context* ctx);
void func_13b0(gb_context* ctx);
void func_13c5(gb_context* ctx);
void func_13d1(gb_context* ctx);
void func_1402(gb_context* ctx);
void func_1436(gb_context* ctx);
void func_146d(gb_context* ctx);
void func_1474(gb_context* ctx);
void func_1481(gb_context* ctx);
void func_148e(gb_context* ctx);
void func_1496(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_14aa(gb_context* ctx);
void func_14b3(gb_context* ctx);
void func_14c2(gb_context* ctx);
void func_14d1(gb_context* ctx);
void func_14e7(gb_context* ctx);
void func_14f6(gb_context* ctx);
void func_1506(gb_context* ctx);
void func_1516(gb_context* ctx);
void func_151e(gb_context* ctx);
void func_1548(gb_context* ctx);
void func_178f(gb_context* ctx);
void func_17de(gb_context* ctx);
void func_17f2(gb_context* ctx);
void func_1889(gb_context* ctx);
void func_18a0(gb_context* ctx);
void func_18e0(gb_context* ctx);
void func_18f2(gb_context* ctx);
void func_194f(gb_context* ctx);
void func_1958(gb_context* ctx);
void func_196b(gb_context* ctx);
void func_1997(gb_context* ctx);
void func_19b1(gb_context* ctx);
void func_19d5(gb_context* ctx);
void func_19e0(gb_context* ctx);
void func_1ad7(gb_context* ctx);
void func_1aec(gb_context* ctx);
void func_1afe(gb_context* ctx);
void func_1b0e(gb_context* ctx);
void func_1b33(gb_context* ctx);
void func_1b46(gb_context* ctx);
void func_1b58(gb_context* ctx);
void func_1bc3(gb_context* ctx);
void func_1bca(gb_context* ctx);
void func_1c2f(gb_context* ctx);
void func_1c81(gb_context* ctx);
void func_1cb5(gb_context* ctx);
void func_1ce5(gb_context* ctx);
void func_1cf2(gb_context* ctx);
void func_2071(gb_context* ctx);
void func_215d(gb_context* ctx);
void func_2167(gb_context* ctx);
void func_217e(gb_context* ctx);
void func_21ea(gb_context* ctx);
void func_2202(gb_context* ctx);
void func_2213(gb_context* ctx);
void func_225e(gb_context* ctx);
void func_2272(gb_context* ctx);
void func_22a9(gb_context* ctx);
void func_22ad(gb_context* ctx);
void func_2390(gb_context* ctx);
void func_23d7(gb_context* ctx);
void func_245f(gb_context* ctx);
void func_24d2(gb_context* ctx);
void func_2661(gb_context* ctx);
void func_27c5(gb_context* ctx);
void func_27db(gb_context* ctx);
void func_285c(gb_context* ctx);
void func_28ec(gb_context* ctx);
void func_2932(gb_context* ctx);
void func_294c(gb_context* ctx);
void func_2997(gb_context* ctx);
void func_2998(gb_context* ctx);
void func_2a19(gb_context* ctx);
void func_2a23(gb_context* ctx);
void func_2a97(gb_context* ctx);
void func_2aa5(gb_context* ctx);
void func_2ab2(gb_context* ctx);
void func_2b54(gb_context* ctx);
void func_2b5a(gb_context* ctx);
void func_2b63(gb_context* ctx);
void func_2b68(gb_context* ctx);
void func_2b6d(gb_context* ctx);
void func_2b75(gb_context* ctx);
void func_2bde(gb_context* ctx);
void func_2bec(gb_context* ctx);
void func_2c0a(gb_context* ctx);
void func_2c8d(gb_context* ctx);
void func_2cb6(gb_context* ctx);
void func_2cde(gb_context* ctx);
void func_2d11(gb_context* ctx);
void func_2d22(gb_context* ctx);
void func_2d56(gb_context* ctx);
void func_2d67(gb_context* ctx);
void func_2d9d(gb_context* ctx);
void func_2db2(gb_context* ctx);
void func_2dbd(gb_context* ctx);
void func_2f12(gb_context* ctx);
void func_2f46(gb_context* ctx);
void func_2f51(gb_context* ctx);
void func_2f5c(gb_context* ctx);
void func_2f67(gb_context* ctx);
void func_2f74(gb_context* ctx);
void func_2f7c(gb_context* ctx);
void func_2f9a(gb_context* ctx);
void func_2fab(gb_context* ctx);
void func_2fb9(gb_context* ctx);
void func_2fd2(gb_context* ctx);
void func_301f(gb_context* ctx);
void func_304d(gb_context* ctx);
void func_30b3(gb_context* ctx);
void func_30d1(gb_context* ctx);
void func_310f(gb_context* ctx);
void func_3160(gb_context* ctx);
void func_31ce(gb_context* ctx);
void func_31cf(gb_context* ctx);
void func_3254(gb_context* ctx);
void func_32aa(gb_context* ctx);
void func_3320(gb_context* ctx);
void func_3359(gb_context* ctx);
void func_3376(gb_context* ctx);
void func_337b(gb_context* ctx);
void func_3382(gb_context* ctx);
void func_33a4(gb_context* ctx);
void func_33c5(gb_context* ctx);
void func_33f4(gb_context* ctx);
void func_3416(gb_context* ctx);
void func_3457(gb_context* ctx);
void func_34da(gb_context* ctx);
void func_34eb(gb_context* ctx);
void func_34ff(gb_context* ctx);
void func_35b2(gb_context* ctx);
void func_3618(gb_context* ctx);
void func_3641(gb_context* ctx);
void func_366f(gb_context* ctx);
void func_36f4(gb_context* ctx);
void func_3700(gb_context* ctx);
void func_370a(gb_context* ctx);
void func_371e(gb_context* ctx);
void func_3732(gb_context* ctx);
void func_3775(gb_context* ctx);
void func_37a2(gb_context* ctx);
void func_37d2(gb_context* ctx);
void func_389a(gb_context* ctx);
void func_38d2(gb_context* ctx);
void func_38fd(gb_context* ctx);
void func_3910(gb_context* ctx);
void func_3930(gb_context* ctx);
void func_395a(gb_context* ctx);
void func_3981(gb_context* ctx);
void func_39cd(gb_context* ctx);
void func_3a06(gb_context* ctx);
void func_3a46(gb_context* ctx);
void func_3aa6(gb_context* ctx);
void func_3ac1(gb_context* ctx);
void func_3af6(gb_context* ctx);
void func_3b7d(gb_context* ctx);
void func_3b9a(gb_context* ctx);
void func_3bc9(gb_context* ctx);
void func_3bf6(gb_context* ctx);
void func_3c5f(gb_context* ctx);
void func_3d89(gb_context* ctx);
void func_3e05(gb_context* ctx);
void func_3e25(gb_context* ctx);
void func_3e3e(gb_context* ctx);
void func_3e8f(gb_context* ctx);
void func_3ed6(gb_context* ctx);
void func_3ef6(gb_context* ctx);
void func_3f7e(gb_context* ctx);
void func_3f92(gb_context* ctx);
void func_3fad(gb_context* ctx);
void func_3fe9(gb_context* ctx);
void func_ff80(gb_context* ctx);
void gb_main(gb_context* ctx);
void int_joypad(gb_context* ctx);
void int_lcd_stat(gb_context* ctx);
void int_serial(gb_context* ctx);
void int_timer(gb_context* ctx);
void int_vblank(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);
void rst_18(gb_context* ctx);
void rst_20(gb_context* ctx);
void rst_28(gb_context* ctx);
void rst_30(gb_context* ctx);

void dorvex_dispatch_00(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0000:
        if (bank == 0x00) {
            if (!off[142]) return rst_00(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0008:
        if (bank == 0x00) {
            if (!off[130]) return rst_08(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0010:
        if (bank == 0x00) {
            if (!off[131]) return rst_10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0018: case 0x0019: case 0x001A: case 0x001B: case 0x001C: case 0x001D:
        if (bank == 0x00) {
            if (!off[132]) return rst_18(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0020: case 0x0021: case 0x0022: case 0x0023: case 0x0024: case 0x0025:
        if (bank == 0x00) {
            if (!off[133]) return rst_20(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0028: case 0x0029: case 0x002A: case 0x002B: case 0x002C: case 0x002D:
    case 0x002E:
        if (bank == 0x00) {
            if (!off[134]) return rst_28(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0030: case 0x0031: case 0x0032: case 0x0033: case 0x0034:
        if (bank == 0x00) {
            if (!off[135]) return rst_30(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0040:
        if (bank == 0x00) {
            if (!off[136]) return int_vblank(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0048:
        if (bank == 0x00) {
            if (!off[137]) return int_lcd_stat(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0050:
        if (bank == 0x00) {
            if (!off[138]) return int_timer(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0058:
        if (bank == 0x00) {
            if (!off[139]) return int_serial(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0060:
        if (bank == 0x00) {
            if (!off[140]) return int_joypad(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x00B0: case 0x00B2: case 0x00B3: case 0x00B5: case 0x00B8: case 0x00BA:
    case 0x00BC: case 0x00BF: case 0x00C2: case 0x00C3: case 0x00C4: case 0x00C6:
    case 0x00C9: case 0x00CA: case 0x00CB: case 0x00CC: case 0x00CD: case 0x00D0:
    case 0x00D2: case 0x00D4: case 0x00D6: case 0x00D9: case 0x00DA: case 0x00DC:
    case 0x00E0: case 0x00E2: case 0x00E4: case 0x00E7: case 0x00EA: case 0x00EB:
    case 0x00ED: case 0x00F0:
        if (bank == 0x00) {
            if (!off[120]) return func_00b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_01(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0100: case 0x0101:
        if (bank == 0x00) {
            if (!off[5]) return gb_main(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0150:
        if (bank == 0x00) {
            if (!off[6]) return func_0150(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0154: case 0x0155: case 0x0157: case 0x0159: case 0x015C: case 0x015E:
    case 0x015F: case 0x0162: case 0x0163: case 0x0165: case 0x0168: case 0x016B:
        if (bank == 0x00) {
            if (!off[128]) return func_0154(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x016C: case 0x016D: case 0x016F: case 0x0170: case 0x0172: case 0x0174:
    case 0x0177: case 0x0178: case 0x017B: case 0x017E: case 0x017F: case 0x0181:
    case 0x0184:
        if (bank == 0x00) {
            if (!off[31]) return func_016c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0185: case 0x0187: case 0x0188: case 0x018A: case 0x018C: case 0x018F:
    case 0x0192: case 0x0195: case 0x0196: case 0x0198: case 0x019B:
        if (bank == 0x00) {
            if (!off[32]) return func_0185(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x019C: case 0x019E: case 0x019F: case 0x01A1: case 0x01A2: case 0x01A4:
    case 0x01A6: case 0x01A9: case 0x01AC: case 0x01AF: case 0x01B2: case 0x01B5:
    case 0x01B8: case 0x01BB: case 0x01BC: case 0x01BE: case 0x01C0: case 0x01C3:
    case 0x01C6: case 0x01C9: case 0x01CC: case 0x01CE: case 0x01D0: case 0x01D3:
    case 0x01D6: case 0x01D9: case 0x01DC: case 0x01DF: case 0x01E1: case 0x01E3:
    case 0x01E5: case 0x01E7: case 0x01E9: case 0x01EC: case 0x01EF: case 0x01F2:
    case 0x01F5: case 0x01F8: case 0x01F9: case 0x01FB: case 0x01FD: case 0x01FE:
        if (bank == 0x00) {
            if (!off[86]) return func_019c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_02(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0200: case 0x0203: case 0x0206: case 0x0208: case 0x020B:
        if (bank == 0x00) {
            if (!off[86]) return func_019c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x020E: case 0x0210: case 0x0211: case 0x0213: case 0x0215: case 0x0218:
    case 0x0219: case 0x021A: case 0x021D: case 0x021F: case 0x0220: case 0x0222:
    case 0x0223: case 0x0224: case 0x0225: case 0x0226: case 0x0229:
        if (bank == 0x00) {
            if (!off[121]) return func_020e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x022A: case 0x022C: case 0x022F:
        if (bank == 0x00) {
            if (!off[18]) return func_022a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0230: case 0x0233: case 0x0235: case 0x0237: case 0x0239: case 0x023C:
    case 0x023E: case 0x0240: case 0x0242: case 0x0244: case 0x0247: case 0x0249:
    case 0x024C: case 0x024E: case 0x0252: case 0x0255: case 0x0258: case 0x025A:
    case 0x025C: case 0x025E: case 0x025F: case 0x0262: case 0x0265: case 0x0268:
    case 0x026B:
        if (bank == 0x00) {
            if (!off[122]) return func_0230(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x026C: case 0x026F: case 0x0270: case 0x0271:
        if (bank == 0x00) {
            if (!off[196]) return func_026c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0272: case 0x0273: case 0x0275: case 0x0276: case 0x0278: case 0x0279:
    case 0x027B: case 0x027C: case 0x027E: case 0x0281: case 0x0282: case 0x0283:
    case 0x0284: case 0x0286: case 0x0287: case 0x0288:
        if (bank == 0x00) {
            if (!off[115]) return func_0272(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0289: case 0x028B: case 0x028C: case 0x028E: case 0x028F: case 0x0291:
    case 0x0292: case 0x0294: case 0x0296: case 0x0298: case 0x029A: case 0x029C:
    case 0x029F: case 0x02A0: case 0x02A2: case 0x02A5: case 0x02A7: case 0x02A8:
    case 0x02A9: case 0x02AB: case 0x02AD: case 0x02B0: case 0x02B1: case 0x02B3:
    case 0x02B4: case 0x02B6: case 0x02B7: case 0x02B8: case 0x02B9: case 0x02BA:
    case 0x02BB: case 0x02BD: case 0x02BF: case 0x02C1: case 0x02C3: case 0x02C4:
    case 0x02C5: case 0x02C6: case 0x02C7: case 0x02C9: case 0x02CA: case 0x02CC:
    case 0x02CD: case 0x02D0: case 0x02D1: case 0x02D2: case 0x02D3: case 0x02D5:
    case 0x02D8: case 0x02D9: case 0x02DA: case 0x02DB: case 0x02DC: case 0x02DF:
    case 0x02E0: case 0x02E3: case 0x02E5: case 0x02E6: case 0x02E7: case 0x02E9:
    case 0x02EB: case 0x02ED: case 0x02EF: case 0x02F2: case 0x02F3: case 0x02F5:
    case 0x02F8: case 0x02FA: case 0x02FB: case 0x02FC: case 0x02FE:
        if (bank == 0x00) {
            if (!off[116]) return func_0289(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_03(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0300: case 0x0303: case 0x0304: case 0x0306: case 0x0307: case 0x0309:
        if (bank == 0x00) {
            if (!off[116]) return func_0289(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x030A: case 0x030B: case 0x030D: case 0x030E: case 0x030F: case 0x0311:
    case 0x0313: case 0x0315: case 0x0316: case 0x0318: case 0x031A: case 0x031B:
    case 0x031D: case 0x031E: case 0x0320: case 0x0322: case 0x0324: case 0x0326:
    case 0x0328: case 0x032B: case 0x032D: case 0x032E: case 0x032F: case 0x0330:
    case 0x0332: case 0x0334: case 0x0336: case 0x0339: case 0x033A: case 0x033C:
    case 0x033D: case 0x033E: case 0x033F: case 0x0340: case 0x0341: case 0x0342:
    case 0x0345: case 0x0347: case 0x034A: case 0x034B: case 0x034C: case 0x034D:
    case 0x0350: case 0x0351: case 0x0352: case 0x0355: case 0x0357: case 0x035A:
    case 0x035C: case 0x035F: case 0x0361: case 0x0364: case 0x0366: case 0x0369:
    case 0x036B: case 0x036C: case 0x036E: case 0x0371: case 0x0372: case 0x0374:
    case 0x0376: case 0x0377: case 0x0379: case 0x037C: case 0x037D: case 0x037F:
    case 0x0381: case 0x0382: case 0x0384: case 0x0387: case 0x0388: case 0x038A:
    case 0x038C: case 0x038F: case 0x0391: case 0x0392: case 0x0393: case 0x0394:
    case 0x0396: case 0x0398: case 0x039B: case 0x039C: case 0x039D: case 0x039E:
    case 0x03A0: case 0x03A2: case 0x03A4: case 0x03A6: case 0x03A8: case 0x03AB:
    case 0x03AD: case 0x03AE: case 0x03B0:
        if (bank == 0x00) {
            if (!off[117]) return func_030a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x03B1: case 0x03B4:
        if (bank == 0x00) {
            if (!off[197]) return func_03b1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x03B6: case 0x03B8: case 0x03BB: case 0x03BD: case 0x03C0: case 0x03C4:
    case 0x03C6: case 0x03C7: case 0x03CA: case 0x03CC: case 0x03CF: case 0x03D2:
    case 0x03D5: case 0x03D8: case 0x03DB: case 0x03DC: case 0x03DE: case 0x03E1:
        if (bank == 0x00) {
            if (!off[54]) return func_03b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x03E2: case 0x03E4: case 0x03E5: case 0x03E8: case 0x03EA: case 0x03ED:
    case 0x03EF: case 0x03F2: case 0x03F4: case 0x03F7: case 0x03FB: case 0x03FE:
        if (bank == 0x00) {
            if (!off[55]) return func_03e2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_04(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0401: case 0x0404: case 0x0407: case 0x040B: case 0x040C:
        if (bank == 0x00) {
            if (!off[55]) return func_03e2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x040E: case 0x0411:
        if (bank == 0x00) {
            if (!off[19]) return func_040e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0412: case 0x0415: case 0x0417: case 0x041A: case 0x041D: case 0x0420:
    case 0x0422: case 0x0425: case 0x0427: case 0x042A: case 0x042E: case 0x0430:
    case 0x0431: case 0x0434: case 0x0436: case 0x0439: case 0x043C: case 0x043F:
    case 0x0442: case 0x0445: case 0x0446: case 0x0448: case 0x044B: case 0x044E:
    case 0x0451:
        if (bank == 0x00) {
            if (!off[56]) return func_0412(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0454: case 0x0458:
        if (bank == 0x00) {
            if (!off[198]) return func_0454(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0459:
        if (bank == 0x00) {
            if (!off[199]) return func_0459(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x045D:
        if (bank == 0x00) {
            if (!off[200]) return func_045d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x045E: case 0x0462:
        if (bank == 0x00) {
            if (!off[201]) return func_045e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0463: case 0x0465: case 0x0466: case 0x0467: case 0x0469: case 0x046C:
    case 0x046D: case 0x046E: case 0x0470: case 0x0473:
        if (bank == 0x00) {
            if (!off[20]) return func_0463(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0474: case 0x0475: case 0x0476: case 0x0477: case 0x0478: case 0x0479:
    case 0x047A: case 0x047B: case 0x047C: case 0x047D: case 0x047E: case 0x047F:
    case 0x0480: case 0x0481: case 0x0483: case 0x0485: case 0x0486: case 0x0489:
    case 0x048A: case 0x048B: case 0x048C: case 0x048D: case 0x0490: case 0x0491:
    case 0x0492: case 0x0493: case 0x0494: case 0x0495: case 0x0496: case 0x0497:
    case 0x0499: case 0x049A: case 0x049C: case 0x049D: case 0x049E: case 0x049F:
    case 0x04A0: case 0x04A1: case 0x04A2: case 0x04A3: case 0x04A4: case 0x04A6:
        if (bank == 0x00) {
            if (!off[57]) return func_0474(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x04A8: case 0x04AB: case 0x04AC: case 0x04AF: case 0x04B1: case 0x04B4:
    case 0x04B7: case 0x04B9: case 0x04BB: case 0x04C2: case 0x04C3: case 0x04C6:
    case 0x04C7: case 0x04CA: case 0x04CB: case 0x04CE: case 0x04CF:
        if (bank == 0x00) {
            if (!off[58]) return func_04a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x04D3: case 0x04D6: case 0x04D9: case 0x04DB: case 0x04DE: case 0x04E1:
        if (bank == 0x00) {
            if (!off[202]) return func_04d3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x04E2: case 0x04E5: case 0x04E7: case 0x04E8: case 0x04EB: case 0x04ED:
    case 0x04F0: case 0x04F2: case 0x04F5: case 0x04F7: case 0x04FA: case 0x04FE:
        if (bank == 0x00) {
            if (!off[59]) return func_04e2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_05(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0501: case 0x0504: case 0x0507: case 0x050A: case 0x050D: case 0x0510:
    case 0x0513: case 0x0516: case 0x0519: case 0x051C: case 0x051F: case 0x0522:
    case 0x0525: case 0x0528: case 0x052B: case 0x052E: case 0x052F: case 0x0531:
    case 0x0534:
        if (bank == 0x00) {
            if (!off[59]) return func_04e2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0535: case 0x0536: case 0x0539: case 0x053C: case 0x053F: case 0x0541:
    case 0x0543: case 0x0546: case 0x0549: case 0x054B: case 0x054D: case 0x0550:
    case 0x0552: case 0x0555: case 0x0558: case 0x055B:
        if (bank == 0x00) {
            if (!off[60]) return func_0535(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x055C: case 0x0560:
        if (bank == 0x00) {
            if (!off[178]) return func_055c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0561: case 0x0564: case 0x0565: case 0x0568: case 0x056A: case 0x056D:
    case 0x056E: case 0x0570: case 0x0572: case 0x0573: case 0x0574: case 0x0576:
    case 0x0577: case 0x0579: case 0x057A: case 0x057C: case 0x057D: case 0x057F:
    case 0x0580: case 0x0581: case 0x0584: case 0x0585: case 0x0586: case 0x0587:
    case 0x0588: case 0x058B: case 0x058C: case 0x058F: case 0x0590: case 0x0591:
    case 0x0593: case 0x0594: case 0x0596: case 0x0597: case 0x0598: case 0x0599:
    case 0x059A: case 0x059B: case 0x059D: case 0x059E: case 0x05A1:
        if (bank == 0x00) {
            if (!off[179]) return func_0561(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x05A2: case 0x05A6: case 0x05A9: case 0x05AC: case 0x05AD: case 0x05AF:
    case 0x05B0: case 0x05B2: case 0x05B3: case 0x05B5: case 0x05B6: case 0x05B8:
        if (bank == 0x00) {
            if (!off[180]) return func_05a2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x05B9: case 0x05BC: case 0x05BF: case 0x05C2: case 0x05C5: case 0x05C8:
    case 0x05CB:
        if (bank == 0x00) {
            if (!off[181]) return func_05b9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x05CC: case 0x05CF: case 0x05D2: case 0x05D5: case 0x05D8: case 0x05DB:
    case 0x05DC: case 0x05DE: case 0x05E1: case 0x05E4:
        if (bank == 0x00) {
            if (!off[182]) return func_05cc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x05E5: case 0x05E8: case 0x05EB: case 0x05EE: case 0x05F1: case 0x05F4:
    case 0x05F7:
        if (bank == 0x00) {
            if (!off[183]) return func_05e5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x05F8: case 0x05FB: case 0x05FE:
        if (bank == 0x00) {
            if (!off[80]) return func_05f8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_06(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0601: case 0x0604: case 0x0607: case 0x060A: case 0x060D: case 0x060F:
    case 0x0612: case 0x0615: case 0x0617: case 0x061A: case 0x061D: case 0x061F:
    case 0x0622: case 0x0625: case 0x0628: case 0x062A: case 0x062D: case 0x0630:
    case 0x0631: case 0x0634: case 0x0637: case 0x0638: case 0x063B: case 0x063C:
    case 0x063F: case 0x0640: case 0x0641: case 0x0644: case 0x0645: case 0x0648:
    case 0x064A: case 0x064D: case 0x064F: case 0x0652: case 0x0653: case 0x0656:
        if (bank == 0x00) {
            if (!off[80]) return func_05f8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x065F: case 0x0662: case 0x0664: case 0x0666: case 0x0669: case 0x066B:
    case 0x066D: case 0x066F: case 0x0671: case 0x0674: case 0x0675: case 0x0677:
    case 0x0679: case 0x067B:
        if (bank == 0x00) {
            if (!off[81]) return func_065f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x06A6: case 0x06A9: case 0x06AC: case 0x06AE: case 0x06B1: case 0x06B3:
    case 0x06B5: case 0x06B8: case 0x06BB: case 0x06BE: case 0x06C0: case 0x06C2:
    case 0x06C3: case 0x06C5: case 0x06C7: case 0x06CA: case 0x06CD: case 0x06CE:
    case 0x06CF: case 0x06D2: case 0x06D4: case 0x06D5: case 0x06D8: case 0x06D9:
    case 0x06DA: case 0x06DC: case 0x06DE: case 0x06DF: case 0x06E1: case 0x06E2:
    case 0x06E3: case 0x06E4: case 0x06E6: case 0x06E8: case 0x06EA: case 0x06EB:
    case 0x06EC: case 0x06EF: case 0x06F2: case 0x06F4: case 0x06F6: case 0x06F8:
    case 0x06FB: case 0x06FE: case 0x06FF:
        if (bank == 0x00) {
            if (!off[82]) return func_06a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_07(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0702: case 0x0705: case 0x0708: case 0x070B: case 0x070E: case 0x070F:
    case 0x0711: case 0x0712: case 0x0713: case 0x0715: case 0x0716: case 0x0717:
    case 0x0719: case 0x071A: case 0x071D: case 0x071F: case 0x0721: case 0x0723:
    case 0x0725: case 0x0728: case 0x072A: case 0x072C: case 0x072F: case 0x0730:
    case 0x0732: case 0x0735: case 0x0737: case 0x073A: case 0x073B: case 0x073E:
    case 0x073F: case 0x0742: case 0x0743: case 0x0746: case 0x0748: case 0x074B:
    case 0x074E: case 0x0751: case 0x0754: case 0x0757: case 0x075A: case 0x075C:
    case 0x075F: case 0x0763: case 0x0765: case 0x0768: case 0x076B: case 0x076C:
    case 0x076E: case 0x0771: case 0x0772: case 0x0776:
        if (bank == 0x00) {
            if (!off[82]) return func_06a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0777: case 0x077A: case 0x077B: case 0x077C: case 0x077F: case 0x0780:
    case 0x0783: case 0x0784: case 0x0787: case 0x0789: case 0x078A: case 0x078D:
    case 0x078E: case 0x0791: case 0x0792: case 0x0795: case 0x0796: case 0x0797:
    case 0x0799: case 0x079A: case 0x079B: case 0x079D: case 0x079F: case 0x07A2:
    case 0x07A3: case 0x07A6: case 0x07A7: case 0x07A8: case 0x07AB: case 0x07AE:
    case 0x07B0: case 0x07B3:
        if (bank == 0x00) {
            if (!off[83]) return func_0777(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x07B4: case 0x07B7: case 0x07BA: case 0x07BB: case 0x07BC: case 0x07BD:
    case 0x07BE: case 0x07BF: case 0x07C0: case 0x07C1: case 0x07C2: case 0x07C4:
    case 0x07C7: case 0x07CA: case 0x07CB: case 0x07CE: case 0x07D1: case 0x07D4:
    case 0x07D5: case 0x07D7: case 0x07DA: case 0x07DB: case 0x07DD: case 0x07DF:
    case 0x07E2: case 0x07E4: case 0x07E7: case 0x07EA: case 0x07EC: case 0x07EF:
    case 0x07F1: case 0x07F4: case 0x07F6: case 0x07F8: case 0x07FA: case 0x07FC:
    case 0x07FF:
        if (bank == 0x00) {
            if (!off[214]) return func_07b4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_08(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0801: case 0x0804: case 0x0806: case 0x0808: case 0x080A: case 0x080C:
    case 0x080F: case 0x0811: case 0x0814: case 0x0817: case 0x0818: case 0x081B:
    case 0x081C: case 0x081F: case 0x0821: case 0x0823: case 0x0825: case 0x0827:
    case 0x0829: case 0x082B: case 0x082E: case 0x082F: case 0x0832: case 0x0833:
    case 0x0835: case 0x0838: case 0x083A: case 0x083D: case 0x083E: case 0x0841:
    case 0x0842: case 0x0844: case 0x0847: case 0x0849: case 0x084C: case 0x084E:
    case 0x0850: case 0x0852: case 0x0854: case 0x0855: case 0x0857: case 0x0859:
    case 0x085B: case 0x085D: case 0x0860: case 0x0861: case 0x0863: case 0x0866:
    case 0x0869: case 0x086C: case 0x086D: case 0x0870: case 0x0872: case 0x0874:
    case 0x0877: case 0x087A: case 0x087C: case 0x087F: case 0x0882: case 0x0883:
    case 0x0886: case 0x0887: case 0x0889: case 0x088B: case 0x088C: case 0x088F:
        if (bank == 0x00) {
            if (!off[214]) return func_07b4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0890: case 0x0893: case 0x0895: case 0x0898: case 0x089A: case 0x089D:
    case 0x089E: case 0x08A1: case 0x08A2: case 0x08A3: case 0x08A4: case 0x08A5:
    case 0x08A6: case 0x08A8:
        if (bank == 0x00) {
            if (!off[218]) return func_0890(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x08A9: case 0x08AB: case 0x08AE: case 0x08AF: case 0x08B2: case 0x08B5:
    case 0x08B7: case 0x08BA: case 0x08BC: case 0x08BF: case 0x08C0: case 0x08C3:
    case 0x08C6: case 0x08C8: case 0x08C9: case 0x08CB: case 0x08CD: case 0x08D0:
    case 0x08D3: case 0x08D6: case 0x08D9: case 0x08DA: case 0x08DC: case 0x08DE:
    case 0x08DF: case 0x08E1: case 0x08E3: case 0x08E5: case 0x08E8: case 0x08EB:
    case 0x08EE: case 0x08F0: case 0x08F2: case 0x08F3: case 0x08F4: case 0x08F5:
    case 0x08F6: case 0x08F7: case 0x08F9: case 0x08FB: case 0x08FC: case 0x08FE:
        if (bank == 0x00) {
            if (!off[87]) return func_08a9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_09(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0900: case 0x0902: case 0x0904: case 0x0906: case 0x0909: case 0x090C:
    case 0x090F: case 0x0912: case 0x0913: case 0x0914: case 0x0916: case 0x0918:
    case 0x091B: case 0x091D: case 0x091E: case 0x0921: case 0x0924: case 0x0925:
    case 0x0927: case 0x0928: case 0x092A: case 0x092C: case 0x092E: case 0x0931:
    case 0x0933: case 0x0936: case 0x0939: case 0x093A: case 0x093B: case 0x093D:
    case 0x093F: case 0x0940: case 0x0942: case 0x0945: case 0x0946: case 0x0949:
    case 0x094C: case 0x094F: case 0x0952: case 0x0954: case 0x0957: case 0x0958:
    case 0x095B: case 0x095E: case 0x0961: case 0x0964: case 0x0967: case 0x0969:
    case 0x096C: case 0x096E: case 0x0971: case 0x0973: case 0x0976: case 0x0977:
        if (bank == 0x00) {
            if (!off[87]) return func_08a9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0978: case 0x097B: case 0x097E: case 0x097F: case 0x0981: case 0x0983:
    case 0x0986: case 0x0988: case 0x098B: case 0x098E: case 0x0991: case 0x0994:
    case 0x0997: case 0x099A: case 0x099D: case 0x099E: case 0x09A0: case 0x09A3:
    case 0x09A7:
        if (bank == 0x00) {
            if (!off[10]) return func_0978(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x09A8: case 0x09AA: case 0x09AB: case 0x09AD: case 0x09AF: case 0x09B2:
    case 0x09B5: case 0x09B6: case 0x09B9: case 0x09BB: case 0x09BC: case 0x09BE:
    case 0x09C0: case 0x09C3: case 0x09C6: case 0x09C7:
        if (bank == 0x00) {
            if (!off[25]) return func_09a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x09CA: case 0x09CC: case 0x09CE: case 0x09D0: case 0x09D2: case 0x09D5:
    case 0x09D8: case 0x09D9: case 0x09DC: case 0x09DD: case 0x09E0: case 0x09E2:
    case 0x09E3: case 0x09E4: case 0x09E6: case 0x09E9: case 0x09EA: case 0x09ED:
    case 0x09F0: case 0x09F1: case 0x09F2: case 0x09F3: case 0x09F4: case 0x09F5:
    case 0x09F6: case 0x09F8: case 0x09FC: case 0x09FF:
        if (bank == 0x00) {
            if (!off[7]) return func_09ca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0A01: case 0x0A02: case 0x0A03: case 0x0A06: case 0x0A09: case 0x0A0B:
    case 0x0A0D: case 0x0A10: case 0x0A13: case 0x0A16: case 0x0A17: case 0x0A19:
    case 0x0A1C: case 0x0A1D: case 0x0A20: case 0x0A23: case 0x0A27: case 0x0A29:
    case 0x0A2C: case 0x0A2E: case 0x0A31: case 0x0A34: case 0x0A37: case 0x0A3A:
    case 0x0A3C: case 0x0A3F: case 0x0A42: case 0x0A46: case 0x0A48: case 0x0A4B:
    case 0x0A4D: case 0x0A4F: case 0x0A50: case 0x0A51: case 0x0A54: case 0x0A58:
    case 0x0A5A: case 0x0A5B: case 0x0A5E: case 0x0A61: case 0x0A64: case 0x0A67:
    case 0x0A69: case 0x0A6B: case 0x0A6E: case 0x0A71: case 0x0A73: case 0x0A75:
    case 0x0A78: case 0x0A7A: case 0x0A7D:
        if (bank == 0x00) {
            if (!off[7]) return func_09ca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0A80: case 0x0A83: case 0x0A85: case 0x0A86: case 0x0A88: case 0x0A89:
    case 0x0A8A: case 0x0A8B: case 0x0A8E: case 0x0A8F: case 0x0A92: case 0x0A95:
    case 0x0A98: case 0x0A99: case 0x0A9C: case 0x0A9F: case 0x0AA1: case 0x0AA4:
    case 0x0AA6: case 0x0AA9: case 0x0AAB: case 0x0AAE: case 0x0AAF: case 0x0AB2:
    case 0x0AB5: case 0x0AB8: case 0x0ABB: case 0x0ABE: case 0x0AC1: case 0x0AC3:
    case 0x0AC4: case 0x0AC5: case 0x0AC6: case 0x0AC8:
        if (bank == 0x00) {
            if (!off[8]) return func_0a80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0ACC: case 0x0ACE: case 0x0AD1: case 0x0AD3: case 0x0AD5: case 0x0AD7:
    case 0x0AD9: case 0x0ADA: case 0x0ADC: case 0x0ADE: case 0x0AE1: case 0x0AE3:
    case 0x0AE5: case 0x0AE8: case 0x0AEB: case 0x0AEE: case 0x0AF1: case 0x0AF3:
    case 0x0AF5: case 0x0AF7: case 0x0AF9: case 0x0AFB: case 0x0AFE: case 0x0AFF:
        if (bank == 0x00) {
            if (!off[9]) return func_0acc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0b(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0B01: case 0x0B03: case 0x0B05: case 0x0B07: case 0x0B09: case 0x0B0B:
    case 0x0B0D: case 0x0B0F: case 0x0B11: case 0x0B13: case 0x0B15: case 0x0B17:
    case 0x0B1A: case 0x0B1B: case 0x0B1E:
        if (bank == 0x00) {
            if (!off[9]) return func_0acc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B1F: case 0x0B20: case 0x0B22: case 0x0B25: case 0x0B26: case 0x0B29:
    case 0x0B2A: case 0x0B2D: case 0x0B2E:
        if (bank == 0x00) {
            if (!off[165]) return func_0b1f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B2F: case 0x0B30: case 0x0B32: case 0x0B35: case 0x0B36:
        if (bank == 0x00) {
            if (!off[167]) return func_0b2f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B37: case 0x0B38:
        if (bank == 0x00) {
            if (!off[168]) return func_0b37(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B39: case 0x0B3A:
        if (bank == 0x00) {
            if (!off[169]) return func_0b39(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B3B: case 0x0B3C: case 0x0B3E: case 0x0B40: case 0x0B41: case 0x0B42:
    case 0x0B43: case 0x0B44: case 0x0B45: case 0x0B47: case 0x0B48: case 0x0B49:
    case 0x0B4B: case 0x0B4D: case 0x0B4E: case 0x0B4F: case 0x0B50: case 0x0B51:
    case 0x0B52: case 0x0B53: case 0x0B54: case 0x0B55: case 0x0B56: case 0x0B57:
    case 0x0B58: case 0x0B59: case 0x0B5A: case 0x0B5B: case 0x0B5C: case 0x0B5E:
    case 0x0B5F: case 0x0B60: case 0x0B61: case 0x0B63: case 0x0B64: case 0x0B66:
    case 0x0B67: case 0x0B68: case 0x0B6A: case 0x0B6B: case 0x0B6D: case 0x0B6E:
        if (bank == 0x00) {
            if (!off[166]) return func_0b3b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B6F: case 0x0B71: case 0x0B73: case 0x0B76: case 0x0B77: case 0x0B78:
    case 0x0B79: case 0x0B7A: case 0x0B7C:
        if (bank == 0x00) {
            if (!off[177]) return func_0b6f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B87: case 0x0B88: case 0x0B89: case 0x0B8B: case 0x0B8D: case 0x0B8F:
    case 0x0B91: case 0x0B93: case 0x0B95: case 0x0B96: case 0x0B97:
        if (bank == 0x00) {
            if (!off[170]) return func_0b87(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B98: case 0x0B99: case 0x0B9A: case 0x0B9C: case 0x0B9E: case 0x0BA0:
    case 0x0BA3: case 0x0BA5: case 0x0BA7: case 0x0BA9: case 0x0BAB: case 0x0BAD:
    case 0x0BAF: case 0x0BB1: case 0x0BB3: case 0x0BB5: case 0x0BB7: case 0x0BB9:
    case 0x0BBB: case 0x0BBD: case 0x0BBF: case 0x0BC2: case 0x0BC5: case 0x0BC8:
    case 0x0BCA: case 0x0BCB: case 0x0BCC: case 0x0BCD: case 0x0BCE:
        if (bank == 0x00) {
            if (!off[171]) return func_0b98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BCF: case 0x0BD2: case 0x0BD3: case 0x0BD5: case 0x0BD6: case 0x0BD7:
    case 0x0BD9:
        if (bank == 0x00) {
            if (!off[188]) return func_0bcf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BDA: case 0x0BDC: case 0x0BDF: case 0x0BE0: case 0x0BE2: case 0x0BE4:
        if (bank == 0x00) {
            if (!off[189]) return func_0bda(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BE5: case 0x0BE7: case 0x0BEA: case 0x0BEB: case 0x0BED: case 0x0BEF:
        if (bank == 0x00) {
            if (!off[190]) return func_0be5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BF0: case 0x0BF1: case 0x0BF2: case 0x0BF3: case 0x0BF4: case 0x0BF5:
    case 0x0BF6: case 0x0BF7: case 0x0BF8: case 0x0BFA:
        if (bank == 0x00) {
            if (!off[191]) return func_0bf0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BFB: case 0x0BFD: case 0x0BFE: case 0x0BFF:
        if (bank == 0x00) {
            if (!off[192]) return func_0bfb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0C01: case 0x0C02:
        if (bank == 0x00) {
            if (!off[192]) return func_0bfb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0C03: case 0x0C04: case 0x0C06: case 0x0C07:
        if (bank == 0x00) {
            if (!off[193]) return func_0c03(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0C08: case 0x0C09: case 0x0C0A: case 0x0C0B: case 0x0C0C: case 0x0C0F:
    case 0x0C10: case 0x0C13: case 0x0C14: case 0x0C17: case 0x0C18: case 0x0C1B:
    case 0x0C1C: case 0x0C1F: case 0x0C20: case 0x0C23: case 0x0C24: case 0x0C27:
    case 0x0C28: case 0x0C2B: case 0x0C2C: case 0x0C2F: case 0x0C30: case 0x0C33:
    case 0x0C34: case 0x0C37: case 0x0C38: case 0x0C3B: case 0x0C3D: case 0x0C3F:
    case 0x0C41: case 0x0C43: case 0x0C46: case 0x0C49: case 0x0C4B: case 0x0C4D:
    case 0x0C50: case 0x0C53: case 0x0C55: case 0x0C58: case 0x0C5B: case 0x0C5E:
    case 0x0C61: case 0x0C64: case 0x0C67: case 0x0C6A: case 0x0C6D: case 0x0C70:
    case 0x0C73: case 0x0C76: case 0x0C79: case 0x0C7C: case 0x0C7E: case 0x0C80:
    case 0x0C83: case 0x0C86: case 0x0C89: case 0x0C8C: case 0x0C8F: case 0x0C92:
    case 0x0C95: case 0x0C98: case 0x0C9A: case 0x0C9C: case 0x0C9E: case 0x0CA0:
    case 0x0CA2: case 0x0CA4: case 0x0CA6: case 0x0CA8:
        if (bank == 0x00) {
            if (!off[194]) return func_0c08(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0CAA: case 0x0CAB: case 0x0CAC: case 0x0CAE: case 0x0CB1: case 0x0CB2:
    case 0x0CB4: case 0x0CB7: case 0x0CB8: case 0x0CBA: case 0x0CBD: case 0x0CBF:
    case 0x0CC2: case 0x0CC5: case 0x0CC8: case 0x0CCB: case 0x0CCC: case 0x0CCD:
    case 0x0CCE: case 0x0CCF: case 0x0CD0: case 0x0CD1: case 0x0CD4: case 0x0CD5:
    case 0x0CD6: case 0x0CD7: case 0x0CD8: case 0x0CD9: case 0x0CDC: case 0x0CDD:
    case 0x0CDE: case 0x0CE1: case 0x0CE2: case 0x0CE3: case 0x0CE6: case 0x0CE7:
    case 0x0CE9: case 0x0CEA: case 0x0CEB: case 0x0CEC: case 0x0CED: case 0x0CEF:
    case 0x0CF0: case 0x0CF1: case 0x0CF3: case 0x0CF4: case 0x0CF5: case 0x0CF6:
    case 0x0CF7: case 0x0CF8: case 0x0CF9: case 0x0CFB: case 0x0CFC: case 0x0CFD:
    case 0x0CFF:
        if (bank == 0x00) {
            if (!off[162]) return func_0caa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0D00: case 0x0D01: case 0x0D02: case 0x0D03: case 0x0D04: case 0x0D07:
    case 0x0D0A: case 0x0D0B: case 0x0D0D: case 0x0D0E: case 0x0D0F: case 0x0D11:
    case 0x0D12: case 0x0D14: case 0x0D16: case 0x0D17: case 0x0D19: case 0x0D1B:
    case 0x0D1C: case 0x0D1E: case 0x0D1F: case 0x0D20: case 0x0D22: case 0x0D23:
    case 0x0D24: case 0x0D26: case 0x0D27: case 0x0D28: case 0x0D2A: case 0x0D2C:
    case 0x0D2D: case 0x0D2F: case 0x0D30: case 0x0D31: case 0x0D33: case 0x0D34:
    case 0x0D35: case 0x0D37: case 0x0D38: case 0x0D39: case 0x0D3B: case 0x0D3C:
    case 0x0D3D: case 0x0D3E: case 0x0D3F: case 0x0D41: case 0x0D42: case 0x0D43:
    case 0x0D45: case 0x0D46: case 0x0D47: case 0x0D49: case 0x0D4A: case 0x0D4B:
    case 0x0D4C: case 0x0D4D: case 0x0D4E: case 0x0D4F: case 0x0D50: case 0x0D51:
    case 0x0D52: case 0x0D53: case 0x0D54: case 0x0D55: case 0x0D56: case 0x0D58:
    case 0x0D59: case 0x0D5A: case 0x0D5B: case 0x0D5D: case 0x0D5E: case 0x0D60:
    case 0x0D61: case 0x0D62: case 0x0D64: case 0x0D65: case 0x0D67: case 0x0D68:
    case 0x0D69: case 0x0D6B: case 0x0D6C: case 0x0D6E: case 0x0D6F: case 0x0D70:
    case 0x0D72: case 0x0D73: case 0x0D74: case 0x0D76: case 0x0D77: case 0x0D78:
    case 0x0D7A: case 0x0D7B: case 0x0D7C: case 0x0D7E: case 0x0D80: case 0x0D81:
    case 0x0D83: case 0x0D84: case 0x0D85: case 0x0D87: case 0x0D89: case 0x0D8A:
    case 0x0D8C: case 0x0D8D: case 0x0D8E: case 0x0D90: case 0x0D91: case 0x0D93:
    case 0x0D94: case 0x0D95: case 0x0D97: case 0x0D99: case 0x0D9C: case 0x0D9D:
    case 0x0D9F: case 0x0DA0: case 0x0DA1: case 0x0DA3: case 0x0DA4: case 0x0DA7:
    case 0x0DA8: case 0x0DA9: case 0x0DAB: case 0x0DAC: case 0x0DAD: case 0x0DAE:
    case 0x0DAF: case 0x0DB0: case 0x0DB1: case 0x0DB2: case 0x0DB3: case 0x0DB4:
    case 0x0DB7:
        if (bank == 0x00) {
            if (!off[162]) return func_0caa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0DBA: case 0x0DBB: case 0x0DBC: case 0x0DBD: case 0x0DBE: case 0x0DC0:
    case 0x0DC1: case 0x0DC3: case 0x0DC5: case 0x0DC7: case 0x0DC9: case 0x0DCB:
    case 0x0DCD: case 0x0DD0: case 0x0DD2: case 0x0DD4: case 0x0DD7: case 0x0DD8:
    case 0x0DD9: case 0x0DDB: case 0x0DDE: case 0x0DDF: case 0x0DE0: case 0x0DE1:
    case 0x0DE2: case 0x0DE4: case 0x0DE5: case 0x0DE7: case 0x0DE9: case 0x0DEC:
    case 0x0DEF: case 0x0DF0: case 0x0DF2: case 0x0DF5: case 0x0DF8: case 0x0DFA:
    case 0x0DFB: case 0x0DFD: case 0x0DFF:
        if (bank == 0x00) {
            if (!off[126]) return func_0dba(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0e(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0E01: case 0x0E04: case 0x0E07: case 0x0E08: case 0x0E0A: case 0x0E0C:
    case 0x0E0E: case 0x0E11: case 0x0E14: case 0x0E15: case 0x0E17: case 0x0E1A:
    case 0x0E1B: case 0x0E1E: case 0x0E1F: case 0x0E22: case 0x0E25: case 0x0E26:
    case 0x0E29: case 0x0E2A: case 0x0E2B: case 0x0E2D: case 0x0E2E: case 0x0E31:
    case 0x0E34: case 0x0E37: case 0x0E3A: case 0x0E3D: case 0x0E3E: case 0x0E40:
    case 0x0E41: case 0x0E44: case 0x0E46: case 0x0E47: case 0x0E49: case 0x0E4A:
    case 0x0E4B: case 0x0E4E: case 0x0E4F: case 0x0E52: case 0x0E54: case 0x0E57:
    case 0x0E5A: case 0x0E5C: case 0x0E5E: case 0x0E5F: case 0x0E61: case 0x0E63:
    case 0x0E64: case 0x0E65: case 0x0E66: case 0x0E67:
        if (bank == 0x00) {
            if (!off[126]) return func_0dba(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0E7E: case 0x0E7F: case 0x0E81: case 0x0E83: case 0x0E86:
        if (bank == 0x00) {
            if (!off[127]) return func_0e7e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0E87: case 0x0E8A: case 0x0E8C: case 0x0E8F: case 0x0E91:
        if (bank == 0x00) {
            if (!off[195]) return func_0e87(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0E92: case 0x0E95: case 0x0E97: case 0x0E9A: case 0x0E9C: case 0x0E9F:
    case 0x0EA0: case 0x0EA2: case 0x0EA4: case 0x0EA6: case 0x0EA7: case 0x0EA9:
    case 0x0EAB: case 0x0EAE: case 0x0EAF: case 0x0EB2: case 0x0EB3: case 0x0EB4:
    case 0x0EB7: case 0x0EBA: case 0x0EBC: case 0x0EBD: case 0x0EC0: case 0x0EC1:
    case 0x0EC3: case 0x0EC6: case 0x0EC9: case 0x0ECC: case 0x0ECD: case 0x0ED0:
    case 0x0ED1: case 0x0ED4: case 0x0ED7: case 0x0ED8: case 0x0ED9: case 0x0EDC:
    case 0x0EDF:
        if (bank == 0x00) {
            if (!off[172]) return func_0e92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0EE0: case 0x0EE3: case 0x0EE4: case 0x0EE6: case 0x0EE9: case 0x0EEB:
    case 0x0EEE: case 0x0EF1: case 0x0EF2: case 0x0EF3: case 0x0EF4: case 0x0EF6:
    case 0x0EF9: case 0x0EFA: case 0x0EFB: case 0x0EFC: case 0x0EFD: case 0x0EFE:
    case 0x0EFF:
        if (bank == 0x00) {
            if (!off[146]) return dorvex_upload_actor_tiles_0_to_3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0f(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0F00: case 0x0F01: case 0x0F02: case 0x0F03: case 0x0F04: case 0x0F05:
    case 0x0F06: case 0x0F07: case 0x0F08: case 0x0F09: case 0x0F0A: case 0x0F0B:
    case 0x0F0C: case 0x0F0D: case 0x0F0E: case 0x0F0F: case 0x0F10: case 0x0F11:
    case 0x0F12: case 0x0F13: case 0x0F14: case 0x0F15: case 0x0F16: case 0x0F17:
    case 0x0F18: case 0x0F19: case 0x0F1A: case 0x0F1B: case 0x0F1C: case 0x0F1D:
    case 0x0F1E: case 0x0F1F: case 0x0F20: case 0x0F21: case 0x0F22: case 0x0F23:
    case 0x0F24: case 0x0F25: case 0x0F26: case 0x0F27: case 0x0F28: case 0x0F29:
    case 0x0F2A: case 0x0F2B: case 0x0F2C: case 0x0F2D: case 0x0F2E: case 0x0F2F:
    case 0x0F30: case 0x0F31: case 0x0F32: case 0x0F34: case 0x0F37: case 0x0F38:
    case 0x0F39: case 0x0F3A: case 0x0F3B: case 0x0F3C: case 0x0F3D: case 0x0F3E:
    case 0x0F3F: case 0x0F40: case 0x0F41: case 0x0F42: case 0x0F43: case 0x0F44:
    case 0x0F45: case 0x0F46: case 0x0F47: case 0x0F48: case 0x0F49: case 0x0F4A:
    case 0x0F4B: case 0x0F4C: case 0x0F4D: case 0x0F4E: case 0x0F4F: case 0x0F50:
    case 0x0F51: case 0x0F52: case 0x0F53: case 0x0F54: case 0x0F55: case 0x0F56:
    case 0x0F57: case 0x0F58: case 0x0F59: case 0x0F5A: case 0x0F5B: case 0x0F5C:
    case 0x0F5D: case 0x0F5E: case 0x0F5F: case 0x0F60: case 0x0F61: case 0x0F62:
    case 0x0F63: case 0x0F64: case 0x0F65: case 0x0F66: case 0x0F67: case 0x0F68:
    case 0x0F69: case 0x0F6A: case 0x0F6B: case 0x0F6C: case 0x0F6D: case 0x0F6E:
    case 0x0F6F: case 0x0F70: case 0x0F72: case 0x0F75: case 0x0F76: case 0x0F77:
    case 0x0F78: case 0x0F79: case 0x0F7A: case 0x0F7B: case 0x0F7C: case 0x0F7D:
    case 0x0F7E: case 0x0F7F: case 0x0F80: case 0x0F81: case 0x0F82: case 0x0F83:
    case 0x0F84: case 0x0F85: case 0x0F86: case 0x0F87: case 0x0F88: case 0x0F89:
    case 0x0F8A: case 0x0F8B: case 0x0F8C: case 0x0F8D: case 0x0F8E: case 0x0F8F:
    case 0x0F90: case 0x0F91: case 0x0F92: case 0x0F93: case 0x0F94: case 0x0F95:
    case 0x0F96: case 0x0F97: case 0x0F98: case 0x0F99: case 0x0F9A: case 0x0F9B:
    case 0x0F9C: case 0x0F9D: case 0x0F9E: case 0x0F9F: case 0x0FA0: case 0x0FA1:
    case 0x0FA2: case 0x0FA3: case 0x0FA4: case 0x0FA5: case 0x0FA6: case 0x0FA7:
    case 0x0FA8: case 0x0FA9: case 0x0FAA: case 0x0FAB: case 0x0FAC: case 0x0FAD:
    case 0x0FAE: case 0x0FB0: case 0x0FB3: case 0x0FB4: case 0x0FB5: case 0x0FB6:
    case 0x0FB7: case 0x0FB8: case 0x0FB9: case 0x0FBA: case 0x0FBB: case 0x0FBC:
    case 0x0FBD: case 0x0FBE: case 0x0FBF: case 0x0FC0: case 0x0FC1: case 0x0FC2:
    case 0x0FC3: case 0x0FC4: case 0x0FC5: case 0x0FC6: case 0x0FC7: case 0x0FC8:
    case 0x0FC9: case 0x0FCA: case 0x0FCB: case 0x0FCC: case 0x0FCD: case 0x0FCE:
    case 0x0FCF: case 0x0FD0: case 0x0FD1: case 0x0FD2: case 0x0FD3: case 0x0FD4:
    case 0x0FD5: case 0x0FD6: case 0x0FD7: case 0x0FD8: case 0x0FD9: case 0x0FDA:
    case 0x0FDB: case 0x0FDC: case 0x0FDD: case 0x0FDE: case 0x0FDF: case 0x0FE0:
    case 0x0FE1: case 0x0FE2: case 0x0FE3: case 0x0FE4: case 0x0FE5: case 0x0FE6:
    case 0x0FE7: case 0x0FE8: case 0x0FEA: case 0x0FEC:
        if (bank == 0x00) {
            if (!off[146]) return dorvex_upload_actor_tiles_0_to_3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0FED: case 0x0FF0: case 0x0FF1: case 0x0FF3: case 0x0FF6: case 0x0FF8:
    case 0x0FFB: case 0x0FFE: case 0x0FFF:
        if (bank == 0x00) {
            if (!off[147]) return dorvex_upload_actor_tiles_4_to_7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_10(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1000: case 0x1001: case 0x1003: case 0x1006: case 0x1007: case 0x1008:
    case 0x1009: case 0x100A: case 0x100B: case 0x100C: case 0x100D: case 0x100E:
    case 0x100F: case 0x1010: case 0x1011: case 0x1012: case 0x1013: case 0x1014:
    case 0x1015: case 0x1016: case 0x1017: case 0x1018: case 0x1019: case 0x101A:
    case 0x101B: case 0x101C: case 0x101D: case 0x101E: case 0x101F: case 0x1020:
    case 0x1021: case 0x1022: case 0x1023: case 0x1024: case 0x1025: case 0x1026:
    case 0x1027: case 0x1028: case 0x1029: case 0x102A: case 0x102B: case 0x102C:
    case 0x102D: case 0x102E: case 0x102F: case 0x1030: case 0x1031: case 0x1032:
    case 0x1033: case 0x1034: case 0x1035: case 0x1036: case 0x1037: case 0x1038:
    case 0x1039: case 0x103A: case 0x103B: case 0x103C: case 0x103D: case 0x103E:
    case 0x103F: case 0x1041: case 0x1044: case 0x1045: case 0x1046: case 0x1047:
    case 0x1048: case 0x1049: case 0x104A: case 0x104B: case 0x104C: case 0x104D:
    case 0x104E: case 0x104F: case 0x1050: case 0x1051: case 0x1052: case 0x1053:
    case 0x1054: case 0x1055: case 0x1056: case 0x1057: case 0x1058: case 0x1059:
    case 0x105A: case 0x105B: case 0x105C: case 0x105D: case 0x105E: case 0x105F:
    case 0x1060: case 0x1061: case 0x1062: case 0x1063: case 0x1064: case 0x1065:
    case 0x1066: case 0x1067: case 0x1068: case 0x1069: case 0x106A: case 0x106B:
    case 0x106C: case 0x106D: case 0x106E: case 0x106F: case 0x1070: case 0x1071:
    case 0x1072: case 0x1073: case 0x1074: case 0x1075: case 0x1076: case 0x1077:
    case 0x1078: case 0x1079: case 0x107A: case 0x107B: case 0x107C: case 0x107D:
    case 0x107F: case 0x1082: case 0x1083: case 0x1084: case 0x1085: case 0x1086:
    case 0x1087: case 0x1088: case 0x1089: case 0x108A: case 0x108B: case 0x108C:
    case 0x108D: case 0x108E: case 0x108F: case 0x1090: case 0x1091: case 0x1092:
    case 0x1093: case 0x1094: case 0x1095: case 0x1096: case 0x1097: case 0x1098:
    case 0x1099: case 0x109A: case 0x109B: case 0x109C: case 0x109D: case 0x109E:
    case 0x109F: case 0x10A0: case 0x10A1: case 0x10A2: case 0x10A3: case 0x10A4:
    case 0x10A5: case 0x10A6: case 0x10A7: case 0x10A8: case 0x10A9: case 0x10AA:
    case 0x10AB: case 0x10AC: case 0x10AD: case 0x10AE: case 0x10AF: case 0x10B0:
    case 0x10B1: case 0x10B2: case 0x10B3: case 0x10B4: case 0x10B5: case 0x10B6:
    case 0x10B7: case 0x10B8: case 0x10B9: case 0x10BA: case 0x10BB: case 0x10BD:
    case 0x10C0: case 0x10C1: case 0x10C2: case 0x10C3: case 0x10C4: case 0x10C5:
    case 0x10C6: case 0x10C7: case 0x10C8: case 0x10C9: case 0x10CA: case 0x10CB:
    case 0x10CC: case 0x10CD: case 0x10CE: case 0x10CF: case 0x10D0: case 0x10D1:
    case 0x10D2: case 0x10D3: case 0x10D4: case 0x10D5: case 0x10D6: case 0x10D7:
    case 0x10D8: case 0x10D9: case 0x10DA: case 0x10DB: case 0x10DC: case 0x10DD:
    case 0x10DE: case 0x10DF: case 0x10E0: case 0x10E1: case 0x10E2: case 0x10E3:
    case 0x10E4: case 0x10E5: case 0x10E6: case 0x10E7: case 0x10E8: case 0x10E9:
    case 0x10EA: case 0x10EB: case 0x10EC: case 0x10ED: case 0x10EE: case 0x10EF:
    case 0x10F0: case 0x10F1: case 0x10F2: case 0x10F3: case 0x10F4: case 0x10F5:
    case 0x10F7: case 0x10F9:
        if (bank == 0x00) {
            if (!off[147]) return dorvex_upload_actor_tiles_4_to_7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x10FA: case 0x10FD: case 0x10FE:
        if (bank == 0x00) {
            if (!off[148]) return dorvex_upload_actor_tiles_8_to_11(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_11(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1100: case 0x1103: case 0x1105: case 0x1108: case 0x110B: case 0x110C:
    case 0x110D: case 0x110E: case 0x1110: case 0x1113: case 0x1114: case 0x1115:
    case 0x1116: case 0x1117: case 0x1118: case 0x1119: case 0x111A: case 0x111B:
    case 0x111C: case 0x111D: case 0x111E: case 0x111F: case 0x1120: case 0x1121:
    case 0x1122: case 0x1123: case 0x1124: case 0x1125: case 0x1126: case 0x1127:
    case 0x1128: case 0x1129: case 0x112A: case 0x112B: case 0x112C: case 0x112D:
    case 0x112E: case 0x112F: case 0x1130: case 0x1131: case 0x1132: case 0x1133:
    case 0x1134: case 0x1135: case 0x1136: case 0x1137: case 0x1138: case 0x1139:
    case 0x113A: case 0x113B: case 0x113C: case 0x113D: case 0x113E: case 0x113F:
    case 0x1140: case 0x1141: case 0x1142: case 0x1143: case 0x1144: case 0x1145:
    case 0x1146: case 0x1147: case 0x1148: case 0x1149: case 0x114A: case 0x114B:
    case 0x114C: case 0x114E: case 0x1151: case 0x1152: case 0x1153: case 0x1154:
    case 0x1155: case 0x1156: case 0x1157: case 0x1158: case 0x1159: case 0x115A:
    case 0x115B: case 0x115C: case 0x115D: case 0x115E: case 0x115F: case 0x1160:
    case 0x1161: case 0x1162: case 0x1163: case 0x1164: case 0x1165: case 0x1166:
    case 0x1167: case 0x1168: case 0x1169: case 0x116A: case 0x116B: case 0x116C:
    case 0x116D: case 0x116E: case 0x116F: case 0x1170: case 0x1171: case 0x1172:
    case 0x1173: case 0x1174: case 0x1175: case 0x1176: case 0x1177: case 0x1178:
    case 0x1179: case 0x117A: case 0x117B: case 0x117C: case 0x117D: case 0x117E:
    case 0x117F: case 0x1180: case 0x1181: case 0x1182: case 0x1183: case 0x1184:
    case 0x1185: case 0x1186: case 0x1187: case 0x1188: case 0x1189: case 0x118A:
    case 0x118C: case 0x118F: case 0x1190: case 0x1191: case 0x1192: case 0x1193:
    case 0x1194: case 0x1195: case 0x1196: case 0x1197: case 0x1198: case 0x1199:
    case 0x119A: case 0x119B: case 0x119C: case 0x119D: case 0x119E: case 0x119F:
    case 0x11A0: case 0x11A1: case 0x11A2: case 0x11A3: case 0x11A4: case 0x11A5:
    case 0x11A6: case 0x11A7: case 0x11A8: case 0x11A9: case 0x11AA: case 0x11AB:
    case 0x11AC: case 0x11AD: case 0x11AE: case 0x11AF: case 0x11B0: case 0x11B1:
    case 0x11B2: case 0x11B3: case 0x11B4: case 0x11B5: case 0x11B6: case 0x11B7:
    case 0x11B8: case 0x11B9: case 0x11BA: case 0x11BB: case 0x11BC: case 0x11BD:
    case 0x11BE: case 0x11BF: case 0x11C0: case 0x11C1: case 0x11C2: case 0x11C3:
    case 0x11C4: case 0x11C5: case 0x11C6: case 0x11C7: case 0x11C8: case 0x11CA:
    case 0x11CD: case 0x11CE: case 0x11CF: case 0x11D0: case 0x11D1: case 0x11D2:
    case 0x11D3: case 0x11D4: case 0x11D5: case 0x11D6: case 0x11D7: case 0x11D8:
    case 0x11D9: case 0x11DA: case 0x11DB: case 0x11DC: case 0x11DD: case 0x11DE:
    case 0x11DF: case 0x11E0: case 0x11E1: case 0x11E2: case 0x11E3: case 0x11E4:
    case 0x11E5: case 0x11E6: case 0x11E7: case 0x11E8: case 0x11E9: case 0x11EA:
    case 0x11EB: case 0x11EC: case 0x11ED: case 0x11EE: case 0x11EF: case 0x11F0:
    case 0x11F1: case 0x11F2: case 0x11F3: case 0x11F4: case 0x11F5: case 0x11F6:
    case 0x11F7: case 0x11F8: case 0x11F9: case 0x11FA: case 0x11FB: case 0x11FC:
    case 0x11FD: case 0x11FE: case 0x11FF:
        if (bank == 0x00) {
            if (!off[148]) return dorvex_upload_actor_tiles_8_to_11(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_12(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1200: case 0x1201: case 0x1202: case 0x1204: case 0x1206:
        if (bank == 0x00) {
            if (!off[148]) return dorvex_upload_actor_tiles_8_to_11(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1207: case 0x120A: case 0x120B: case 0x120D: case 0x1210: case 0x1212:
    case 0x1215: case 0x1218: case 0x1219: case 0x121A: case 0x121B: case 0x121D:
    case 0x1220: case 0x1221: case 0x1222: case 0x1223: case 0x1224: case 0x1225:
    case 0x1226: case 0x1227: case 0x1228: case 0x1229: case 0x122A: case 0x122B:
    case 0x122C: case 0x122D: case 0x122E: case 0x122F: case 0x1230: case 0x1231:
    case 0x1232: case 0x1233: case 0x1234: case 0x1235: case 0x1236: case 0x1237:
    case 0x1238: case 0x1239: case 0x123A: case 0x123B: case 0x123C: case 0x123D:
    case 0x123E: case 0x123F: case 0x1240: case 0x1241: case 0x1242: case 0x1243:
    case 0x1244: case 0x1245: case 0x1246: case 0x1247: case 0x1248: case 0x1249:
    case 0x124A: case 0x124B: case 0x124C: case 0x124D: case 0x124E: case 0x124F:
    case 0x1250: case 0x1251: case 0x1252: case 0x1253: case 0x1254: case 0x1255:
    case 0x1256: case 0x1257: case 0x1258: case 0x1259: case 0x125B: case 0x125E:
    case 0x125F: case 0x1260: case 0x1261: case 0x1262: case 0x1263: case 0x1264:
    case 0x1265: case 0x1266: case 0x1267: case 0x1268: case 0x1269: case 0x126A:
    case 0x126B: case 0x126C: case 0x126D: case 0x126E: case 0x126F: case 0x1270:
    case 0x1271: case 0x1272: case 0x1273: case 0x1274: case 0x1275: case 0x1276:
    case 0x1277: case 0x1278: case 0x1279: case 0x127A: case 0x127B: case 0x127C:
    case 0x127D: case 0x127E: case 0x127F: case 0x1280: case 0x1281: case 0x1282:
    case 0x1283: case 0x1284: case 0x1285: case 0x1286: case 0x1287: case 0x1288:
    case 0x1289: case 0x128A: case 0x128B: case 0x128C: case 0x128D: case 0x128E:
    case 0x128F: case 0x1290: case 0x1291: case 0x1292: case 0x1293: case 0x1294:
    case 0x1295: case 0x1296: case 0x1297: case 0x1299: case 0x129C: case 0x129D:
    case 0x129E: case 0x129F: case 0x12A0: case 0x12A1: case 0x12A2: case 0x12A3:
    case 0x12A4: case 0x12A5: case 0x12A6: case 0x12A7: case 0x12A8: case 0x12A9:
    case 0x12AA: case 0x12AB: case 0x12AC: case 0x12AD: case 0x12AE: case 0x12AF:
    case 0x12B0: case 0x12B1: case 0x12B2: case 0x12B3: case 0x12B4: case 0x12B5:
    case 0x12B6: case 0x12B7: case 0x12B8: case 0x12B9: case 0x12BA: case 0x12BB:
    case 0x12BC: case 0x12BD: case 0x12BE: case 0x12BF: case 0x12C0: case 0x12C1:
    case 0x12C2: case 0x12C3: case 0x12C4: case 0x12C5: case 0x12C6: case 0x12C7:
    case 0x12C8: case 0x12C9: case 0x12CA: case 0x12CB: case 0x12CC: case 0x12CD:
    case 0x12CE: case 0x12CF: case 0x12D0: case 0x12D1: case 0x12D2: case 0x12D3:
    case 0x12D4: case 0x12D5: case 0x12D7: case 0x12DA: case 0x12DB: case 0x12DC:
    case 0x12DD: case 0x12DE: case 0x12DF: case 0x12E0: case 0x12E1: case 0x12E2:
    case 0x12E3: case 0x12E4: case 0x12E5: case 0x12E6: case 0x12E7: case 0x12E8:
    case 0x12E9: case 0x12EA: case 0x12EB: case 0x12EC: case 0x12ED: case 0x12EE:
    case 0x12EF: case 0x12F0: case 0x12F1: case 0x12F2: case 0x12F3: case 0x12F4:
    case 0x12F5: case 0x12F6: case 0x12F7: case 0x12F8: case 0x12F9: case 0x12FA:
    case 0x12FB: case 0x12FC: case 0x12FD: case 0x12FE: case 0x12FF:
        if (bank == 0x00) {
            if (!off[149]) return dorvex_upload_actor_tiles_12_to_15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_13(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1300: case 0x1301: case 0x1302: case 0x1303: case 0x1304: case 0x1305:
    case 0x1306: case 0x1307: case 0x1308: case 0x1309: case 0x130A: case 0x130B:
    case 0x130C: case 0x130D: case 0x130E: case 0x130F: case 0x1311: case 0x1313:
        if (bank == 0x00) {
            if (!off[149]) return dorvex_upload_actor_tiles_12_to_15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1314: case 0x1316: case 0x1317: case 0x1319: case 0x131B: case 0x131D:
    case 0x1320: case 0x1322: case 0x1323: case 0x1326: case 0x1327: case 0x132A:
    case 0x132B: case 0x132E:
        if (bank == 0x00) {
            if (!off[150]) return dorvex_upload_actor_tile_quarter(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1331: case 0x1332: case 0x1333: case 0x1334: case 0x1335: case 0x1337:
    case 0x1339: case 0x133B: case 0x133D: case 0x133F: case 0x1341: case 0x1343:
    case 0x1345: case 0x1348: case 0x134B: case 0x134C: case 0x134D: case 0x134E:
    case 0x134F:
        if (bank == 0x00) {
            if (!off[208]) return func_1331(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1350: case 0x1351: case 0x1352: case 0x1353: case 0x1354: case 0x1357:
    case 0x1359: case 0x135B: case 0x135E: case 0x1361: case 0x1362: case 0x1363:
    case 0x1364: case 0x1365:
        if (bank == 0x00) {
            if (!off[209]) return func_1350(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1366: case 0x1367: case 0x1368: case 0x1369: case 0x136A: case 0x136C:
    case 0x136E: case 0x1370: case 0x1372: case 0x1374: case 0x1376: case 0x1378:
    case 0x137B: case 0x137D: case 0x1380: case 0x1382: case 0x1384: case 0x1386:
    case 0x1389: case 0x138C: case 0x138D: case 0x138E: case 0x138F: case 0x1390:
        if (bank == 0x00) {
            if (!off[210]) return func_1366(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1391: case 0x1392: case 0x1393: case 0x1394: case 0x1395: case 0x1397:
    case 0x1399: case 0x139B: case 0x139D: case 0x139F: case 0x13A1: case 0x13A3:
    case 0x13A5: case 0x13A8: case 0x13AB: case 0x13AC: case 0x13AD: case 0x13AE:
    case 0x13AF:
        if (bank == 0x00) {
            if (!off[211]) return func_1391(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x13B0: case 0x13B2: case 0x13B4: case 0x13B7: case 0x13B9: case 0x13BB:
    case 0x13BD: case 0x13BF: case 0x13C0: case 0x13C2: case 0x13C4:
        if (bank == 0x00) {
            if (!off[212]) return func_13b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x13C5: case 0x13C6: case 0x13C7: case 0x13C8: case 0x13C9: case 0x13CC:
    case 0x13CD: case 0x13CE: case 0x13CF: case 0x13D0:
        if (bank == 0x00) {
            if (!off[213]) return func_13c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x13D1: case 0x13D2: case 0x13D3: case 0x13D4: case 0x13D5: case 0x13D8:
    case 0x13D9: case 0x13DB: case 0x13DE: case 0x13DF: case 0x13E0: case 0x13E1:
    case 0x13E2: case 0x13E3: case 0x13E4: case 0x13E7: case 0x13E9: case 0x13EB:
    case 0x13ED: case 0x13EF: case 0x13F1: case 0x13F3: case 0x13F5: case 0x13F7:
    case 0x13F9: case 0x13FB: case 0x13FD: case 0x13FE: case 0x13FF:
        if (bank == 0x00) {
            if (!off[207]) return func_13d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_14(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1400: case 0x1401:
        if (bank == 0x00) {
            if (!off[207]) return func_13d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1402: case 0x1404: case 0x1405: case 0x1407: case 0x1409: case 0x140C:
    case 0x140F: case 0x1410: case 0x1413: case 0x1415: case 0x1416: case 0x1418:
    case 0x141A: case 0x141D: case 0x1420: case 0x1421: case 0x1424: case 0x1426:
    case 0x1427: case 0x1429: case 0x142B: case 0x142E: case 0x1431: case 0x1432:
        if (bank == 0x00) {
            if (!off[26]) return func_1402(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1436: case 0x1437: case 0x143A: case 0x143B: case 0x143E: case 0x143F:
    case 0x1442: case 0x1443: case 0x1446: case 0x1447: case 0x1448: case 0x1449:
    case 0x144A: case 0x144B: case 0x144C: case 0x144D: case 0x144E: case 0x1450:
    case 0x1451: case 0x1452: case 0x1454: case 0x1457: case 0x145A: case 0x145B:
    case 0x145C: case 0x145F: case 0x1460: case 0x1463: case 0x1464: case 0x1467:
    case 0x1468: case 0x146B: case 0x146C:
        if (bank == 0x00) {
            if (!off[14]) return func_1436(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x146D: case 0x146E: case 0x1470: case 0x1473:
        if (bank == 0x00) {
            if (!off[163]) return func_146d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1474: case 0x1477: case 0x1479: case 0x147C: case 0x1480:
        if (bank == 0x00) {
            if (!off[15]) return func_1474(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1481: case 0x1484: case 0x1486: case 0x1489: case 0x148D:
        if (bank == 0x00) {
            if (!off[16]) return func_1481(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x148E: case 0x1492: case 0x1495:
        if (bank == 0x00) {
            if (!off[17]) return func_148e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1496:
        if (bank == 0x00) {
            if (!off[164]) return func_1496(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1497: case 0x1498: case 0x149C: case 0x149F: case 0x14A0:
        if (bank == 0x00) {
            if (!off[155]) return func_1497(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14A1: case 0x14A2: case 0x14A4: case 0x14A6: case 0x14A7: case 0x14A9:
        if (bank == 0x00) {
            if (!off[156]) return func_14a1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14AA: case 0x14AB: case 0x14AC: case 0x14AD: case 0x14AE: case 0x14AF:
    case 0x14B0: case 0x14B2:
        if (bank == 0x00) {
            if (!off[141]) return func_14aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14B3: case 0x14B4: case 0x14B6: case 0x14B7: case 0x14B9: case 0x14BA:
    case 0x14BC: case 0x14BD: case 0x14BF: case 0x14C0: case 0x14C1:
        if (bank == 0x00) {
            if (!off[151]) return func_14b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14C2: case 0x14C3: case 0x14C5: case 0x14C6: case 0x14C8: case 0x14C9:
    case 0x14CB: case 0x14CC: case 0x14CE: case 0x14CF: case 0x14D0:
        if (bank == 0x00) {
            if (!off[152]) return func_14c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14D1: case 0x14D2: case 0x14D3: case 0x14D5: case 0x14D6: case 0x14D7:
    case 0x14D9: case 0x14DC: case 0x14DD: case 0x14DE: case 0x14DF: case 0x14E0:
    case 0x14E2: case 0x14E5: case 0x14E6:
        if (bank == 0x00) {
            if (!off[153]) return func_14d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14E7: case 0x14E9: case 0x14EA: case 0x14EB: case 0x14EC: case 0x14ED:
    case 0x14EE: case 0x14F0: case 0x14F1: case 0x14F3: case 0x14F4: case 0x14F5:
        if (bank == 0x00) {
            if (!off[157]) return func_14e7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14F6: case 0x14F7: case 0x14F8: case 0x14F9: case 0x14FC: case 0x14FD:
    case 0x14FE:
        if (bank == 0x00) {
            if (!off[158]) return func_14f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_15(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1500: case 0x1501: case 0x1502: case 0x1504: case 0x1505:
        if (bank == 0x00) {
            if (!off[158]) return func_14f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1506: case 0x1508: case 0x150B: case 0x150C: case 0x150D: case 0x150F:
    case 0x1512: case 0x1513: case 0x1514: case 0x1515:
        if (bank == 0x00) {
            if (!off[154]) return func_1506(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1516: case 0x1518: case 0x1519: case 0x151A: case 0x151C: case 0x151D:
        if (bank == 0x00) {
            if (!off[159]) return func_1516(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x151E: case 0x1521: case 0x1523: case 0x1525: case 0x1528: case 0x1529:
    case 0x152B: case 0x152D: case 0x152F: case 0x1531: case 0x1534: case 0x1535:
    case 0x1537: case 0x1538: case 0x153A: case 0x153C: case 0x153E: case 0x153F:
    case 0x1541: case 0x1542: case 0x1544: case 0x1545: case 0x1547:
        if (bank == 0x00) {
            if (!off[129]) return func_151e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1548: case 0x154A: case 0x154B: case 0x154D: case 0x154F: case 0x1552:
    case 0x1555: case 0x1556: case 0x1558: case 0x155B:
        if (bank == 0x00) {
            if (!off[33]) return func_1548(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x155C: case 0x155F: case 0x1561: case 0x1562: case 0x1565: case 0x1568:
    case 0x156B: case 0x156E: case 0x1571: case 0x1573: case 0x1575: case 0x1578:
    case 0x1579: case 0x157C: case 0x157E: case 0x157F: case 0x1580: case 0x1583:
    case 0x1586: case 0x1589: case 0x158C: case 0x158F: case 0x1592: case 0x1595:
    case 0x1597: case 0x1598: case 0x159B: case 0x159C: case 0x159F: case 0x15A2:
    case 0x15A3: case 0x15A6: case 0x15A8: case 0x15AB: case 0x15AE: case 0x15AF:
    case 0x15B1: case 0x15B3: case 0x15B6: case 0x15B7: case 0x15BA: case 0x15BB:
    case 0x15BE: case 0x15BF: case 0x15C2: case 0x15C5: case 0x15C7: case 0x15C8:
    case 0x15C9: case 0x15CA: case 0x15CB: case 0x15CC: case 0x15CD: case 0x15CE:
    case 0x15CF: case 0x15D0: case 0x15D1: case 0x15D2: case 0x15D4: case 0x15D5:
    case 0x15D7: case 0x15DA: case 0x15DD: case 0x15DF: case 0x15E1: case 0x15E4:
    case 0x15E5: case 0x15E7: case 0x15EA: case 0x15EB: case 0x15EE: case 0x15F0:
    case 0x15F3: case 0x15F5: case 0x15F8: case 0x15F9: case 0x15FC: case 0x15FE:
        if (bank == 0x00) {
            if (!off[3]) return dorvex_stage_actor_frame(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_16(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1601: case 0x1604: case 0x1606: case 0x1607: case 0x1609: case 0x160A:
    case 0x160B: case 0x160E: case 0x160F: case 0x1612: case 0x1615: case 0x1617:
    case 0x1618: case 0x161A: case 0x161D: case 0x161E: case 0x161F: case 0x1622:
    case 0x1623: case 0x1624: case 0x1625: case 0x1628: case 0x1629: case 0x162C:
    case 0x162D: case 0x162E: case 0x162F: case 0x1631: case 0x1634: case 0x1637:
    case 0x163A: case 0x163D: case 0x163F: case 0x1641: case 0x1644: case 0x1647:
    case 0x164A: case 0x164D: case 0x1650: case 0x1652: case 0x1655: case 0x1656:
    case 0x1657: case 0x1658: case 0x1659: case 0x165A: case 0x165B: case 0x165C:
    case 0x165D: case 0x165E: case 0x165F: case 0x1660: case 0x1661: case 0x1662:
    case 0x1663: case 0x1664: case 0x1665: case 0x1666: case 0x1667: case 0x1668:
    case 0x1669: case 0x166A: case 0x166B: case 0x166C: case 0x166D: case 0x166E:
    case 0x166F: case 0x1670: case 0x1671: case 0x1672: case 0x1673: case 0x1674:
    case 0x1675: case 0x1676: case 0x1677: case 0x1678: case 0x1679: case 0x167A:
    case 0x167B: case 0x167C: case 0x167D: case 0x167E: case 0x167F: case 0x1680:
    case 0x1681: case 0x1682: case 0x1683: case 0x1684: case 0x1685: case 0x1686:
    case 0x1687: case 0x1688: case 0x1689: case 0x168A: case 0x168B: case 0x168C:
    case 0x168D: case 0x168E: case 0x168F: case 0x1690: case 0x1691: case 0x1692:
    case 0x1693: case 0x1694: case 0x1695: case 0x1696: case 0x1697: case 0x1698:
    case 0x1699: case 0x169A: case 0x169B: case 0x169C: case 0x169D: case 0x169E:
    case 0x169F: case 0x16A0: case 0x16A1: case 0x16A2: case 0x16A3: case 0x16A4:
    case 0x16A5: case 0x16A6: case 0x16A7: case 0x16A8: case 0x16A9: case 0x16AA:
    case 0x16AB: case 0x16AC: case 0x16AF: case 0x16B0: case 0x16B3: case 0x16B4:
    case 0x16B8:
        if (bank == 0x00) {
            if (!off[3]) return dorvex_stage_actor_frame(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_17(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x178F: case 0x1792: case 0x1795: case 0x1798: case 0x1799: case 0x179B:
    case 0x179E: case 0x179F: case 0x17A1: case 0x17A4: case 0x17A7: case 0x17A8:
    case 0x17AA: case 0x17AD: case 0x17AE: case 0x17B0: case 0x17B1: case 0x17B3:
    case 0x17B6: case 0x17B7: case 0x17BA: case 0x17BB: case 0x17BE: case 0x17C0:
    case 0x17C2: case 0x17C5: case 0x17C8: case 0x17CB: case 0x17CE: case 0x17D1:
    case 0x17D3: case 0x17D4: case 0x17D6: case 0x17D9: case 0x17DA: case 0x17DD:
        if (bank == 0x00) {
            if (!off[4]) return func_178f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x17DE: case 0x17E0: case 0x17E1: case 0x17E3: case 0x17E5: case 0x17E8:
    case 0x17EB: case 0x17EC: case 0x17EE: case 0x17F1:
        if (bank == 0x00) {
            if (!off[34]) return func_17de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x17F2: case 0x17F4: case 0x17F5: case 0x17F7: case 0x17F9: case 0x17FB:
    case 0x17FE: case 0x17FF:
        if (bank == 0x00) {
            if (!off[106]) return func_17f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_18(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1801: case 0x1803: case 0x1804: case 0x1806: case 0x1808: case 0x180A:
    case 0x180D: case 0x180F: case 0x1811: case 0x1813: case 0x1815: case 0x1817:
    case 0x1818: case 0x181A: case 0x181B: case 0x181D: case 0x181E: case 0x1820:
    case 0x1822: case 0x1823: case 0x1824: case 0x1826: case 0x1828: case 0x1829:
    case 0x182A: case 0x182B: case 0x182D: case 0x182F: case 0x1830: case 0x1831:
    case 0x1832: case 0x1834: case 0x1835: case 0x1837: case 0x1838: case 0x183A:
    case 0x183B: case 0x183C: case 0x183D: case 0x183E: case 0x1840: case 0x1841:
    case 0x1843: case 0x1844: case 0x1845: case 0x1846: case 0x1848: case 0x1849:
    case 0x184B: case 0x184C: case 0x184D: case 0x184F: case 0x1850: case 0x1852:
    case 0x1854: case 0x1855: case 0x1857: case 0x1859: case 0x185B: case 0x185C:
    case 0x185E: case 0x1861: case 0x1862: case 0x1865: case 0x1867: case 0x1868:
    case 0x186A: case 0x186B: case 0x186D: case 0x186E: case 0x186F: case 0x1870:
    case 0x1871: case 0x1873: case 0x1876: case 0x1878: case 0x187A: case 0x187C:
    case 0x187D: case 0x187F: case 0x1880: case 0x1883: case 0x1884: case 0x1885:
    case 0x1887:
        if (bank == 0x00) {
            if (!off[106]) return func_17f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1889: case 0x188B: case 0x188E: case 0x188F: case 0x1890: case 0x1892:
    case 0x1894: case 0x1897: case 0x1898: case 0x189A: case 0x189C: case 0x189D:
    case 0x189F:
        if (bank == 0x00) {
            if (!off[107]) return func_1889(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x18A0: case 0x18A2: case 0x18A3: case 0x18A5: case 0x18A6: case 0x18A8:
    case 0x18AA: case 0x18AC: case 0x18AE: case 0x18B0: case 0x18B3: case 0x18B6:
    case 0x18B9: case 0x18BB: case 0x18BD: case 0x18BF: case 0x18C1: case 0x18C4:
    case 0x18C6: case 0x18C8: case 0x18CB: case 0x18CE: case 0x18CF: case 0x18D0:
    case 0x18D2: case 0x18D5: case 0x18D6: case 0x18D9: case 0x18DA: case 0x18DC:
    case 0x18DF:
        if (bank == 0x00) {
            if (!off[67]) return func_18a0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x18E0: case 0x18E2: case 0x18E5: case 0x18E8: case 0x18E9: case 0x18EB:
    case 0x18EE: case 0x18F1:
        if (bank == 0x00) {
            if (!off[24]) return func_18e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x18F2: case 0x18F4: case 0x18F5: case 0x18F7: case 0x18FA: case 0x18FB:
    case 0x18FD: case 0x18FF:
        if (bank == 0x00) {
            if (!off[113]) return func_18f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_19(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1902: case 0x1905: case 0x1906: case 0x1907: case 0x1909: case 0x190B:
    case 0x190E: case 0x1910: case 0x1913: case 0x1914: case 0x1916: case 0x1919:
    case 0x191B: case 0x191E: case 0x1920: case 0x1921: case 0x1924: case 0x1925:
    case 0x1926: case 0x1928: case 0x192B: case 0x192D: case 0x192F: case 0x1931:
    case 0x1933: case 0x1935: case 0x1937: case 0x1939: case 0x193B: case 0x193D:
    case 0x193F: case 0x1941: case 0x1943: case 0x1945: case 0x1947: case 0x1948:
    case 0x1949: case 0x194B: case 0x194E:
        if (bank == 0x00) {
            if (!off[113]) return func_18f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x194F: case 0x1952: case 0x1953: case 0x1956: case 0x1957:
        if (bank == 0x00) {
            if (!off[114]) return func_194f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1958: case 0x195A: case 0x195B: case 0x195D: case 0x195F: case 0x1962:
    case 0x1963: case 0x1964: case 0x1965: case 0x1967: case 0x196A:
        if (bank == 0x00) {
            if (!off[23]) return func_1958(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x196B: case 0x196D: case 0x196E: case 0x1970: case 0x1971: case 0x1972:
    case 0x1974: case 0x1977: case 0x1979: case 0x197B: case 0x197D: case 0x197E:
    case 0x197F: case 0x1980: case 0x1981: case 0x1983: case 0x1986: case 0x1988:
    case 0x198B: case 0x198C: case 0x198E: case 0x1990: case 0x1991: case 0x1993:
    case 0x1996:
        if (bank == 0x00) {
            if (!off[68]) return func_196b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1997: case 0x199A: case 0x199C: case 0x199D: case 0x199F: case 0x19A1:
    case 0x19A3: case 0x19A6: case 0x19A8: case 0x19AB: case 0x19AC: case 0x19AE:
    case 0x19B0:
        if (bank == 0x00) {
            if (!off[69]) return func_1997(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x19B1: case 0x19B3: case 0x19B4: case 0x19B6: case 0x19B7: case 0x19B8:
    case 0x19BA: case 0x19BD: case 0x19BF: case 0x19C1: case 0x19C3: case 0x19C4:
    case 0x19C5: case 0x19C6: case 0x19C7: case 0x19C9: case 0x19CA: case 0x19CC:
    case 0x19CE: case 0x19CF: case 0x19D1: case 0x19D4:
        if (bank == 0x00) {
            if (!off[70]) return func_19b1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x19D5: case 0x19D7: case 0x19D8: case 0x19DA: case 0x19DB: case 0x19DC:
    case 0x19DF:
        if (bank == 0x00) {
            if (!off[71]) return func_19d5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x19E0: case 0x19E1: case 0x19E2: case 0x19E4: case 0x19E7: case 0x19E8:
    case 0x19E9: case 0x19EB: case 0x19EC: case 0x19EE: case 0x19F0: case 0x19F3:
    case 0x19F6: case 0x19F7: case 0x19FA: case 0x19FC: case 0x19FD: case 0x19FF:
        if (bank == 0x00) {
            if (!off[30]) return func_19e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1A01: case 0x1A04: case 0x1A07: case 0x1A08: case 0x1A0B: case 0x1A0D:
    case 0x1A0E: case 0x1A10: case 0x1A12: case 0x1A15: case 0x1A18: case 0x1A19:
    case 0x1A1C: case 0x1A1E: case 0x1A1F: case 0x1A21: case 0x1A23: case 0x1A26:
    case 0x1A29: case 0x1A2A: case 0x1A2D: case 0x1A2F: case 0x1A30: case 0x1A32:
    case 0x1A34: case 0x1A37: case 0x1A3A: case 0x1A3B: case 0x1A3E: case 0x1A40:
    case 0x1A41: case 0x1A43: case 0x1A45: case 0x1A48: case 0x1A4B: case 0x1A4C:
    case 0x1A4F: case 0x1A51: case 0x1A52: case 0x1A54: case 0x1A56: case 0x1A59:
    case 0x1A5C: case 0x1A5D: case 0x1A60: case 0x1A62: case 0x1A63: case 0x1A65:
    case 0x1A67: case 0x1A6A: case 0x1A6D: case 0x1A6E: case 0x1A71: case 0x1A73:
    case 0x1A74: case 0x1A76: case 0x1A78: case 0x1A7B: case 0x1A7E: case 0x1A7F:
    case 0x1A82: case 0x1A84: case 0x1A85: case 0x1A87: case 0x1A89: case 0x1A8C:
    case 0x1A8F: case 0x1A90: case 0x1A93: case 0x1A95: case 0x1A96: case 0x1A98:
    case 0x1A9A: case 0x1A9D: case 0x1AA0: case 0x1AA1: case 0x1AA4: case 0x1AA6:
    case 0x1AA7: case 0x1AA9: case 0x1AAB: case 0x1AAE: case 0x1AB1: case 0x1AB2:
    case 0x1AB5: case 0x1AB7: case 0x1AB8: case 0x1ABA: case 0x1ABC: case 0x1ABF:
    case 0x1AC2: case 0x1AC3: case 0x1AC6: case 0x1AC8: case 0x1AC9: case 0x1ACB:
    case 0x1ACD: case 0x1AD0: case 0x1AD3: case 0x1AD4:
        if (bank == 0x00) {
            if (!off[30]) return func_19e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1AD7: case 0x1AD8: case 0x1ADA: case 0x1ADB: case 0x1ADD: case 0x1ADF:
    case 0x1AE2: case 0x1AE3: case 0x1AE4: case 0x1AE6: case 0x1AE9: case 0x1AEA:
    case 0x1AEB:
        if (bank == 0x00) {
            if (!off[215]) return func_1ad7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1AEC: case 0x1AEE: case 0x1AEF: case 0x1AF1: case 0x1AF3: case 0x1AF6:
    case 0x1AF7: case 0x1AF8: case 0x1AFA: case 0x1AFD:
        if (bank == 0x00) {
            if (!off[160]) return func_1aec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1AFE: case 0x1AFF:
        if (bank == 0x00) {
            if (!off[79]) return func_1afe(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1b(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1B00: case 0x1B01: case 0x1B02: case 0x1B03: case 0x1B04: case 0x1B05:
    case 0x1B06: case 0x1B07: case 0x1B08: case 0x1B09: case 0x1B0A: case 0x1B0B:
    case 0x1B0C: case 0x1B0D:
        if (bank == 0x00) {
            if (!off[79]) return func_1afe(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1B0E: case 0x1B0F: case 0x1B10: case 0x1B11: case 0x1B12: case 0x1B13:
    case 0x1B14: case 0x1B15: case 0x1B16: case 0x1B17: case 0x1B18: case 0x1B19:
    case 0x1B1A: case 0x1B1D: case 0x1B1E: case 0x1B20: case 0x1B22: case 0x1B23:
    case 0x1B25: case 0x1B27: case 0x1B28: case 0x1B2A: case 0x1B2B: case 0x1B2C:
    case 0x1B2D: case 0x1B2F: case 0x1B30: case 0x1B31: case 0x1B32:
        if (bank == 0x00) {
            if (!off[216]) return func_1b0e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1B33: case 0x1B34: case 0x1B35: case 0x1B36: case 0x1B37: case 0x1B38:
    case 0x1B39: case 0x1B3B: case 0x1B3C: case 0x1B3D: case 0x1B3F: case 0x1B40:
    case 0x1B41: case 0x1B43: case 0x1B44: case 0x1B45:
        if (bank == 0x00) {
            if (!off[187]) return func_1b33(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1B46: case 0x1B47: case 0x1B48: case 0x1B49: case 0x1B4A: case 0x1B4B:
    case 0x1B4C: case 0x1B4E: case 0x1B4F: case 0x1B50: case 0x1B51: case 0x1B52:
    case 0x1B53: case 0x1B54: case 0x1B55: case 0x1B56: case 0x1B57:
        if (bank == 0x00) {
            if (!off[161]) return func_1b46(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1B58: case 0x1B59: case 0x1B5A: case 0x1B5B: case 0x1B5C: case 0x1B5D:
    case 0x1B5E: case 0x1B5F: case 0x1B62: case 0x1B63: case 0x1B64: case 0x1B65:
    case 0x1B66: case 0x1B67: case 0x1B68: case 0x1B69: case 0x1B6A: case 0x1B6B:
    case 0x1B6D: case 0x1B6E: case 0x1B71: case 0x1B72: case 0x1B73: case 0x1B74:
    case 0x1B75: case 0x1B76: case 0x1B77: case 0x1B78: case 0x1B7A: case 0x1B7B:
    case 0x1B7C: case 0x1B7D: case 0x1B7E: case 0x1B7F: case 0x1B80: case 0x1B81:
    case 0x1B84: case 0x1B85: case 0x1B86: case 0x1B87: case 0x1B89: case 0x1B8A:
    case 0x1B8C: case 0x1B8D: case 0x1B8E: case 0x1B8F: case 0x1B90: case 0x1B92:
    case 0x1B93: case 0x1B94: case 0x1B95: case 0x1B96: case 0x1B97: case 0x1B99:
    case 0x1B9B: case 0x1B9C: case 0x1B9E: case 0x1BA0: case 0x1BA2: case 0x1BA3:
    case 0x1BA5: case 0x1BA6: case 0x1BA7: case 0x1BA9: case 0x1BAA: case 0x1BAB:
    case 0x1BAD: case 0x1BAE: case 0x1BAF: case 0x1BB1: case 0x1BB2: case 0x1BB3:
    case 0x1BB4: case 0x1BB6: case 0x1BB7: case 0x1BB8: case 0x1BBA: case 0x1BBB:
    case 0x1BBD: case 0x1BBE: case 0x1BC0: case 0x1BC1: case 0x1BC2:
        if (bank == 0x00) {
            if (!off[217]) return func_1b58(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1BC3: case 0x1BC4: case 0x1BC6: case 0x1BC7: case 0x1BC9:
        if (bank == 0x00) {
            if (!off[175]) return func_1bc3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1BCA: case 0x1BCB: case 0x1BCC: case 0x1BCE: case 0x1BD0: case 0x1BD1:
    case 0x1BD3: case 0x1BD5: case 0x1BD8: case 0x1BDA: case 0x1BDC: case 0x1BDD:
    case 0x1BDF: case 0x1BE0: case 0x1BE1: case 0x1BE2: case 0x1BE3: case 0x1BE4:
    case 0x1BE5: case 0x1BE6: case 0x1BE7: case 0x1BE9: case 0x1BEA: case 0x1BEC:
    case 0x1BEE: case 0x1BF1: case 0x1BF2: case 0x1BF3: case 0x1BF4: case 0x1BF5:
    case 0x1BF6: case 0x1BF7: case 0x1BF8: case 0x1BF9: case 0x1BFB: case 0x1BFC:
    case 0x1BFD: case 0x1BFF:
        if (bank == 0x00) {
            if (!off[176]) return func_1bca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1C01: case 0x1C02: case 0x1C04: case 0x1C05: case 0x1C06: case 0x1C07:
    case 0x1C08: case 0x1C09: case 0x1C0A: case 0x1C0B: case 0x1C0C: case 0x1C0D:
    case 0x1C0E: case 0x1C0F: case 0x1C10: case 0x1C11: case 0x1C12: case 0x1C13:
    case 0x1C14: case 0x1C15: case 0x1C17: case 0x1C19: case 0x1C1A: case 0x1C1C:
    case 0x1C1D: case 0x1C1E: case 0x1C1F: case 0x1C21: case 0x1C23: case 0x1C24:
    case 0x1C26: case 0x1C27: case 0x1C28: case 0x1C2A: case 0x1C2D: case 0x1C2E:
        if (bank == 0x00) {
            if (!off[176]) return func_1bca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1C2F: case 0x1C32: case 0x1C33: case 0x1C35: case 0x1C38: case 0x1C39:
    case 0x1C3B: case 0x1C3D: case 0x1C3F: case 0x1C41: case 0x1C43: case 0x1C45:
    case 0x1C47: case 0x1C48: case 0x1C49: case 0x1C4B: case 0x1C4E: case 0x1C50:
    case 0x1C51: case 0x1C53: case 0x1C56: case 0x1C59: case 0x1C5A: case 0x1C5C:
    case 0x1C5E: case 0x1C60: case 0x1C62: case 0x1C64: case 0x1C66: case 0x1C67:
    case 0x1C68: case 0x1C6A: case 0x1C6D: case 0x1C6F: case 0x1C71: case 0x1C73:
    case 0x1C75: case 0x1C77: case 0x1C79: case 0x1C7A: case 0x1C7B: case 0x1C7D:
    case 0x1C80:
        if (bank == 0x00) {
            if (!off[184]) return func_1c2f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1C81: case 0x1C84: case 0x1C86: case 0x1C88: case 0x1C8A: case 0x1C8C:
    case 0x1C8E: case 0x1C90: case 0x1C92: case 0x1C94: case 0x1C96: case 0x1C99:
    case 0x1C9A: case 0x1C9B: case 0x1C9C: case 0x1C9D: case 0x1C9E: case 0x1C9F:
    case 0x1CA0: case 0x1CA1: case 0x1CA3: case 0x1CA4: case 0x1CA5: case 0x1CA6:
    case 0x1CA7: case 0x1CA9: case 0x1CAC: case 0x1CAE: case 0x1CB0: case 0x1CB1:
    case 0x1CB2: case 0x1CB4:
        if (bank == 0x00) {
            if (!off[173]) return func_1c81(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1CB5: case 0x1CB9: case 0x1CBB: case 0x1CBC: case 0x1CBE: case 0x1CC0:
    case 0x1CC3: case 0x1CC6: case 0x1CC7: case 0x1CC9: case 0x1CCC: case 0x1CCF:
    case 0x1CD2: case 0x1CD5: case 0x1CD8: case 0x1CDB: case 0x1CDE: case 0x1CE1:
    case 0x1CE4:
        if (bank == 0x00) {
            if (!off[174]) return func_1cb5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1CE5: case 0x1CE6: case 0x1CE7: case 0x1CE9: case 0x1CEA: case 0x1CEB:
    case 0x1CEC: case 0x1CED: case 0x1CEE: case 0x1CEF: case 0x1CF0: case 0x1CF1:
        if (bank == 0x00) {
            if (!off[185]) return func_1ce5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1CF2: case 0x1CF5: case 0x1CF8: case 0x1CF9: case 0x1CFC: case 0x1CFD:
    case 0x1CFE: case 0x1CFF:
        if (bank == 0x00) {
            if (!off[85]) return func_1cf2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1D00: case 0x1D01: case 0x1D04: case 0x1D06: case 0x1D09: case 0x1D0A:
    case 0x1D0D: case 0x1D10: case 0x1D13: case 0x1D16: case 0x1D19: case 0x1D1C:
    case 0x1D1D: case 0x1D20: case 0x1D23: case 0x1D26: case 0x1D29: case 0x1D2C:
    case 0x1D2F: case 0x1D30: case 0x1D33: case 0x1D36: case 0x1D39: case 0x1D3C:
    case 0x1D3F: case 0x1D40: case 0x1D43: case 0x1D46: case 0x1D49: case 0x1D4C:
    case 0x1D4F: case 0x1D50: case 0x1D53: case 0x1D54: case 0x1D57: case 0x1D58:
    case 0x1D5B: case 0x1D5E: case 0x1D5F: case 0x1D62: case 0x1D65: case 0x1D67:
    case 0x1D69: case 0x1D6B: case 0x1D6D: case 0x1D6F: case 0x1D71: case 0x1D73:
    case 0x1D75: case 0x1D77: case 0x1D79: case 0x1D7B: case 0x1D7D: case 0x1D7F:
    case 0x1D81: case 0x1D83: case 0x1D84: case 0x1D87: case 0x1D8A: case 0x1D8D:
    case 0x1D90: case 0x1D92: case 0x1D95: case 0x1D98: case 0x1D99: case 0x1D9C:
    case 0x1D9F: case 0x1DA1: case 0x1DA4: case 0x1DA7: case 0x1DAA: case 0x1DAD:
    case 0x1DB0: case 0x1DB3: case 0x1DB4: case 0x1DB7: case 0x1DBA: case 0x1DBD:
    case 0x1DC0: case 0x1DC2: case 0x1DC4: case 0x1DC6: case 0x1DC8: case 0x1DCA:
    case 0x1DCC: case 0x1DCE: case 0x1DD0: case 0x1DD2: case 0x1DD4: case 0x1DD6:
    case 0x1DD8: case 0x1DDA: case 0x1DDC: case 0x1DDE: case 0x1DDF: case 0x1DE2:
    case 0x1DE5: case 0x1DE8: case 0x1DEB: case 0x1DED: case 0x1DEE: case 0x1DF1:
    case 0x1DF4: case 0x1DF6: case 0x1DF7: case 0x1DFA: case 0x1DFD:
        if (bank == 0x00) {
            if (!off[85]) return func_1cf2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1e(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1E00: case 0x1E03: case 0x1E05: case 0x1E07: case 0x1E09: case 0x1E0B:
    case 0x1E0D: case 0x1E0F: case 0x1E11: case 0x1E13: case 0x1E15: case 0x1E17:
    case 0x1E19: case 0x1E1B: case 0x1E1D: case 0x1E1F: case 0x1E21: case 0x1E22:
    case 0x1E25: case 0x1E27: case 0x1E28: case 0x1E2B: case 0x1E2E: case 0x1E31:
    case 0x1E34: case 0x1E36: case 0x1E37: case 0x1E3A: case 0x1E3C: case 0x1E3E:
    case 0x1E40: case 0x1E42: case 0x1E44: case 0x1E46: case 0x1E48: case 0x1E4A:
    case 0x1E4C: case 0x1E4E: case 0x1E50: case 0x1E52: case 0x1E54: case 0x1E56:
    case 0x1E58: case 0x1E59: case 0x1E5C: case 0x1E5E: case 0x1E5F: case 0x1E62:
    case 0x1E65: case 0x1E68: case 0x1E6B: case 0x1E6D: case 0x1E6E: case 0x1E71:
    case 0x1E73: case 0x1E75: case 0x1E77: case 0x1E79: case 0x1E7B: case 0x1E7D:
    case 0x1E7F: case 0x1E81: case 0x1E83: case 0x1E85: case 0x1E87: case 0x1E89:
    case 0x1E8B: case 0x1E8D: case 0x1E8F: case 0x1E90: case 0x1E93: case 0x1E94:
    case 0x1E97: case 0x1E99: case 0x1E9A: case 0x1E9B: case 0x1E9E: case 0x1EA1:
    case 0x1EA3: case 0x1EA4: case 0x1EA7: case 0x1EA8: case 0x1EAB: case 0x1EAC:
    case 0x1EAF: case 0x1EB0: case 0x1EB3: case 0x1EB4: case 0x1EB5: case 0x1EB8:
    case 0x1EB9: case 0x1EBC: case 0x1EBD: case 0x1EC0: case 0x1EC3: case 0x1EC4:
    case 0x1EC7: case 0x1ECA: case 0x1ECC: case 0x1ECF: case 0x1ED1: case 0x1ED4:
    case 0x1ED5: case 0x1ED8: case 0x1ED9: case 0x1EDC: case 0x1EDD: case 0x1EE0:
    case 0x1EE1: case 0x1EE4: case 0x1EE5: case 0x1EE8: case 0x1EE9: case 0x1EEC:
    case 0x1EED: case 0x1EF0: case 0x1EF1: case 0x1EF4: case 0x1EF5: case 0x1EF8:
    case 0x1EF9: case 0x1EFC: case 0x1EFD:
        if (bank == 0x00) {
            if (!off[85]) return func_1cf2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1f(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1F00: case 0x1F01: case 0x1F04: case 0x1F05: case 0x1F08: case 0x1F09:
    case 0x1F0C: case 0x1F0D: case 0x1F10: case 0x1F11: case 0x1F14: case 0x1F15:
    case 0x1F18: case 0x1F19: case 0x1F1C: case 0x1F1D: case 0x1F20: case 0x1F21:
    case 0x1F24: case 0x1F25: case 0x1F28: case 0x1F29: case 0x1F2C: case 0x1F2D:
    case 0x1F30: case 0x1F31: case 0x1F34: case 0x1F35: case 0x1F38: case 0x1F39:
    case 0x1F3C: case 0x1F3D: case 0x1F40: case 0x1F41: case 0x1F44: case 0x1F45:
    case 0x1F48: case 0x1F49: case 0x1F4C: case 0x1F4D: case 0x1F50: case 0x1F51:
    case 0x1F54: case 0x1F55: case 0x1F56: case 0x1F57: case 0x1F58: case 0x1F59:
    case 0x1F5A: case 0x1F5B: case 0x1F5E: case 0x1F5F: case 0x1F60: case 0x1F61:
    case 0x1F62: case 0x1F63: case 0x1F64: case 0x1F67: case 0x1F69: case 0x1F6C:
    case 0x1F6D: case 0x1F6E: case 0x1F6F: case 0x1F70: case 0x1F71: case 0x1F72:
    case 0x1F73: case 0x1F74: case 0x1F75: case 0x1F76: case 0x1F77: case 0x1F78:
    case 0x1F7B: case 0x1F7D: case 0x1F80: case 0x1F81: case 0x1F82: case 0x1F83:
    case 0x1F84: case 0x1F85: case 0x1F86: case 0x1F89: case 0x1F8B: case 0x1F8D:
    case 0x1F8F: case 0x1F91: case 0x1F93: case 0x1F96: case 0x1F99: case 0x1F9C:
    case 0x1F9D: case 0x1FA0: case 0x1FA2: case 0x1FA4: case 0x1FA6: case 0x1FA9:
    case 0x1FAB: case 0x1FAD: case 0x1FB0: case 0x1FB2: case 0x1FB5: case 0x1FB8:
    case 0x1FB9: case 0x1FBC: case 0x1FBF: case 0x1FC2: case 0x1FC5: case 0x1FC6:
    case 0x1FC9: case 0x1FCA: case 0x1FCD: case 0x1FD0: case 0x1FD3: case 0x1FD6:
    case 0x1FD9: case 0x1FDB: case 0x1FDE: case 0x1FE1: case 0x1FE2: case 0x1FE5:
    case 0x1FE6: case 0x1FE9: case 0x1FEC: case 0x1FEF: case 0x1FF1: case 0x1FF2:
    case 0x1FF4: case 0x1FF6: case 0x1FF9: case 0x1FFC: case 0x1FFE:
        if (bank == 0x00) {
            if (!off[85]) return func_1cf2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_20(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2001: case 0x2004: case 0x2005: case 0x2008: case 0x2009: case 0x200C:
    case 0x200F: case 0x2012: case 0x2013: case 0x2015: case 0x2018: case 0x201A:
    case 0x201D: case 0x2020: case 0x2023: case 0x2026: case 0x2027: case 0x202A:
    case 0x202C: case 0x202F: case 0x2032: case 0x2033: case 0x2035: case 0x2036:
    case 0x2037: case 0x2038: case 0x2039: case 0x203C: case 0x203D: case 0x203E:
    case 0x203F: case 0x2042: case 0x2043: case 0x2046: case 0x2047: case 0x204A:
    case 0x204D: case 0x204E: case 0x2050: case 0x2053: case 0x2054: case 0x2057:
    case 0x2058: case 0x2059: case 0x205B: case 0x205C: case 0x205D: case 0x2060:
    case 0x2061: case 0x2064: case 0x2067: case 0x2069: case 0x206C: case 0x206F:
    case 0x2070:
        if (bank == 0x00) {
            if (!off[85]) return func_1cf2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2071: case 0x2074: case 0x2076: case 0x2078: case 0x207A: case 0x207E:
    case 0x2080: case 0x2084: case 0x2085: case 0x2086: case 0x2088: case 0x2089:
    case 0x208B: case 0x208C: case 0x208E: case 0x208F: case 0x2091: case 0x2092:
    case 0x2094: case 0x2095: case 0x2097: case 0x2098: case 0x209A: case 0x209C:
    case 0x209E: case 0x20A1: case 0x20A4: case 0x20A6: case 0x20A7: case 0x20A9:
    case 0x20AB: case 0x20AC: case 0x20AE: case 0x20B0: case 0x20B1: case 0x20B3:
    case 0x20B6: case 0x20B8: case 0x20BA: case 0x20BB: case 0x20BD: case 0x20BF:
    case 0x20C0: case 0x20C3: case 0x20C4: case 0x20C7: case 0x20C8: case 0x20CA:
    case 0x20CD: case 0x20CE: case 0x20D1: case 0x20D2: case 0x20D4: case 0x20D6:
    case 0x20D8: case 0x20D9: case 0x20DB: case 0x20DD: case 0x20DE: case 0x20E1:
    case 0x20E2: case 0x20E5: case 0x20E6: case 0x20E8: case 0x20EB: case 0x20EC:
    case 0x20EF: case 0x20F0: case 0x20F2: case 0x20F3: case 0x20F4: case 0x20F6:
    case 0x20F7: case 0x20F8: case 0x20F9: case 0x20FA: case 0x20FB: case 0x20FC:
    case 0x20FF:
        if (bank == 0x00) {
            if (!off[61]) return func_2071(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_21(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2100: case 0x2101: case 0x2104: case 0x2106: case 0x2109: case 0x210A:
    case 0x210B: case 0x210E: case 0x2110: case 0x2112: case 0x2114: case 0x2116:
    case 0x2119: case 0x211B: case 0x211D: case 0x211F: case 0x2121: case 0x2124:
    case 0x2125: case 0x2126:
        if (bank == 0x00) {
            if (!off[61]) return func_2071(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x215D: case 0x2160: case 0x2162: case 0x2165:
        if (bank == 0x00) {
            if (!off[62]) return func_215d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2167: case 0x216A: case 0x216B: case 0x216E: case 0x2170: case 0x2172:
    case 0x2174: case 0x2176: case 0x2179: case 0x217B: case 0x217D:
        if (bank == 0x00) {
            if (!off[63]) return func_2167(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x217E: case 0x217F: case 0x2180: case 0x2183: case 0x2184: case 0x2185:
    case 0x2186: case 0x2187: case 0x2188: case 0x218B: case 0x218C: case 0x218D:
    case 0x218E: case 0x2190: case 0x2192: case 0x2193: case 0x2194: case 0x2195:
    case 0x2197: case 0x2198: case 0x2199: case 0x219A: case 0x219B: case 0x219C:
    case 0x219D: case 0x219E: case 0x219F: case 0x21A0: case 0x21A1: case 0x21A3:
    case 0x21A4: case 0x21A5: case 0x21A6: case 0x21A7: case 0x21AA: case 0x21AB:
    case 0x21AC: case 0x21AD: case 0x21AE: case 0x21AF: case 0x21B0: case 0x21B1:
    case 0x21B2: case 0x21B3: case 0x21B6: case 0x21B8: case 0x21B9: case 0x21BB:
    case 0x21BD: case 0x21C0: case 0x21C2: case 0x21C3: case 0x21C4: case 0x21C6:
    case 0x21C9: case 0x21CA: case 0x21CB: case 0x21CC: case 0x21CD: case 0x21D0:
    case 0x21D1: case 0x21D2: case 0x21D3: case 0x21D4: case 0x21D5: case 0x21D6:
    case 0x21D7: case 0x21D9: case 0x21DC: case 0x21DD:
        if (bank == 0x00) {
            if (!off[64]) return func_217e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x21EA: case 0x21ED: case 0x21EF: case 0x21F0: case 0x21F2: case 0x21F4:
    case 0x21F5: case 0x21F7: case 0x21F8: case 0x21F9: case 0x21FB: case 0x21FC:
    case 0x21FD: case 0x21FF:
        if (bank == 0x00) {
            if (!off[65]) return func_21ea(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_22(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2200:
        if (bank == 0x00) {
            if (!off[65]) return func_21ea(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2202: case 0x2204: case 0x2205: case 0x2206: case 0x2208: case 0x2209:
    case 0x220A: case 0x220C: case 0x220D: case 0x220E: case 0x2210: case 0x2211:
    case 0x2212:
        if (bank == 0x00) {
            if (!off[186]) return func_2202(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2213: case 0x2214: case 0x2216: case 0x2218: case 0x2219: case 0x221B:
    case 0x221D: case 0x221E: case 0x2221: case 0x2222: case 0x2223: case 0x2224:
    case 0x2225: case 0x2227: case 0x2228: case 0x2229: case 0x222A: case 0x222B:
    case 0x222D: case 0x222F: case 0x2231: case 0x2232: case 0x2234: case 0x2236:
    case 0x2237: case 0x2238: case 0x2239: case 0x223A: case 0x223B: case 0x223D:
    case 0x223E: case 0x223F: case 0x2240: case 0x2241: case 0x2243: case 0x2245:
    case 0x2246: case 0x2247: case 0x2248: case 0x2249: case 0x224A: case 0x224B:
        if (bank == 0x00) {
            if (!off[66]) return func_2213(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x225E: case 0x2260: case 0x2261: case 0x2263: case 0x2265: case 0x2268:
    case 0x226B: case 0x226C: case 0x226E: case 0x2271:
        if (bank == 0x00) {
            if (!off[35]) return func_225e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2272: case 0x2273: case 0x2274: case 0x2277: case 0x227A: case 0x227B:
    case 0x227E: case 0x227F: case 0x2282: case 0x2285: case 0x2286: case 0x2289:
    case 0x228A: case 0x228D: case 0x228E: case 0x228F: case 0x2290: case 0x2291:
    case 0x2292: case 0x2293: case 0x2295: case 0x2296: case 0x2299: case 0x229B:
    case 0x229E: case 0x229F: case 0x22A1: case 0x22A3: case 0x22A6: case 0x22A7:
        if (bank == 0x00) {
            if (!off[72]) return func_2272(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x22A9: case 0x22AC:
        if (bank == 0x00) {
            if (!off[204]) return func_22a9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x22AD: case 0x22AE: case 0x22AF: case 0x22B0: case 0x22B2: case 0x22B3:
    case 0x22B6: case 0x22B7: case 0x22B9: case 0x22BA: case 0x22BC: case 0x22BD:
    case 0x22BE: case 0x22BF: case 0x22C0: case 0x22C2: case 0x22C5: case 0x22C6:
    case 0x22C7: case 0x22C8: case 0x22C9: case 0x22CB: case 0x22CE: case 0x22CF:
    case 0x22D0: case 0x22D1: case 0x22D2: case 0x22D3: case 0x22D6: case 0x22D7:
    case 0x22D8: case 0x22DB: case 0x22DC: case 0x22DF: case 0x22E0: case 0x22E1:
    case 0x22E2: case 0x22E3: case 0x22E4: case 0x22E7: case 0x22E8: case 0x22EB:
    case 0x22EC: case 0x22ED: case 0x22EE: case 0x22F0: case 0x22F1: case 0x22F3:
    case 0x22F4: case 0x22F6: case 0x22F7: case 0x22F9: case 0x22FA: case 0x22FC:
    case 0x22FD: case 0x22FF:
        if (bank == 0x00) {
            if (!off[73]) return func_22ad(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_23(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2301: case 0x2304: case 0x2307: case 0x2309: case 0x230A: case 0x230B:
    case 0x230C: case 0x230F: case 0x2311: case 0x2312: case 0x2313: case 0x2314:
    case 0x2317: case 0x2318: case 0x231A: case 0x231D: case 0x231E: case 0x2321:
    case 0x2322: case 0x2323: case 0x2326: case 0x2327: case 0x232A: case 0x232B:
    case 0x232C: case 0x232D: case 0x232F: case 0x2330: case 0x2332: case 0x2333:
    case 0x2335: case 0x2336: case 0x2338: case 0x2339: case 0x233B: case 0x233C:
    case 0x233E: case 0x2340: case 0x2343: case 0x2344: case 0x2345: case 0x2347:
    case 0x2348: case 0x2349: case 0x234B: case 0x234C: case 0x234D: case 0x234E:
    case 0x234F: case 0x2350: case 0x2351: case 0x2352: case 0x2354: case 0x2355:
    case 0x2357: case 0x235A: case 0x235C: case 0x235D: case 0x235F: case 0x2360:
    case 0x2363: case 0x2365: case 0x2366: case 0x2368: case 0x2369: case 0x236C:
    case 0x236E: case 0x236F: case 0x2371: case 0x2372: case 0x2375: case 0x2377:
    case 0x2378: case 0x237A: case 0x237B: case 0x237E: case 0x2380: case 0x2381:
    case 0x2383: case 0x2384: case 0x2387: case 0x238A: case 0x238B: case 0x238C:
    case 0x238D:
        if (bank == 0x00) {
            if (!off[73]) return func_22ad(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2390: case 0x2393: case 0x2394: case 0x2395: case 0x2398: case 0x2399:
    case 0x239A: case 0x239C: case 0x239D: case 0x239F: case 0x23A0: case 0x23A3:
    case 0x23A4: case 0x23A5: case 0x23A7: case 0x23A9: case 0x23AA: case 0x23AB:
    case 0x23AD: case 0x23AF: case 0x23B1: case 0x23B3: case 0x23B4: case 0x23B6:
    case 0x23B9: case 0x23BA: case 0x23BD: case 0x23BF: case 0x23C0: case 0x23C2:
    case 0x23C3: case 0x23C4: case 0x23C5: case 0x23C7: case 0x23C9: case 0x23CA:
    case 0x23CB: case 0x23CD: case 0x23CF: case 0x23D1: case 0x23D3: case 0x23D4:
    case 0x23D6:
        if (bank == 0x00) {
            if (!off[143]) return func_2390(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x23D7: case 0x23D9: case 0x23DB: case 0x23DC: case 0x23DF: case 0x23E0:
    case 0x23E3: case 0x23E4: case 0x23E5: case 0x23E8: case 0x23E9: case 0x23EB:
    case 0x23EE: case 0x23EF: case 0x23F1: case 0x23F2: case 0x23F3: case 0x23F5:
    case 0x23F6: case 0x23F8: case 0x23FA: case 0x23FD: case 0x23FE:
        if (bank == 0x00) {
            if (!off[144]) return func_23d7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_24(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2400: case 0x2402: case 0x2404: case 0x2405: case 0x2406: case 0x2407:
    case 0x2408: case 0x240A: case 0x240C: case 0x240E: case 0x2410: case 0x2412:
    case 0x2414: case 0x2416: case 0x2418: case 0x241B: case 0x241C: case 0x241F:
    case 0x2420: case 0x2423: case 0x2424: case 0x2426: case 0x2427: case 0x2429:
    case 0x242B: case 0x242E: case 0x242F: case 0x2432: case 0x2433: case 0x2436:
    case 0x2437: case 0x2439: case 0x243A: case 0x243C: case 0x243E: case 0x2440:
    case 0x2442: case 0x2444: case 0x2445: case 0x2447: case 0x2449: case 0x244A:
    case 0x244B: case 0x244D: case 0x244E: case 0x244F: case 0x2451: case 0x2452:
    case 0x2453: case 0x2455: case 0x2456: case 0x2457: case 0x2458: case 0x245A:
    case 0x245B: case 0x245D: case 0x245E:
        if (bank == 0x00) {
            if (!off[144]) return func_23d7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x245F: case 0x2461: case 0x2463: case 0x2464: case 0x2466: case 0x2467:
    case 0x2469: case 0x246C: case 0x246D: case 0x246E: case 0x2470: case 0x2471:
    case 0x2473: case 0x2474: case 0x2475: case 0x2476: case 0x2477: case 0x2478:
    case 0x2479: case 0x247A: case 0x247C: case 0x247D: case 0x247F: case 0x2480:
    case 0x2483: case 0x2484: case 0x2485: case 0x2486: case 0x2487: case 0x248A:
    case 0x248B: case 0x248C: case 0x248E: case 0x2490: case 0x2491: case 0x2492:
    case 0x2494: case 0x2495: case 0x2496: case 0x2499: case 0x249A: case 0x249C:
    case 0x249D: case 0x249F: case 0x24A1: case 0x24A4: case 0x24A5: case 0x24A6:
    case 0x24A8: case 0x24AB: case 0x24AD: case 0x24AE: case 0x24B0: case 0x24B2:
    case 0x24B4: case 0x24B6:
        if (bank == 0x00) {
            if (!off[40]) return func_245f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x24D2: case 0x24D3: case 0x24D5: case 0x24D7: case 0x24DA: case 0x24DD:
    case 0x24DE: case 0x24DF: case 0x24E2: case 0x24E3: case 0x24E5: case 0x24E9:
    case 0x24EB: case 0x24EE: case 0x24F1: case 0x24F2: case 0x24F4: case 0x24F5:
    case 0x24F7: case 0x24FA: case 0x24FD:
        if (bank == 0x00) {
            if (!off[84]) return func_24d2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_25(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2500: case 0x2502: case 0x2504: case 0x2505: case 0x2506: case 0x2509:
    case 0x250A: case 0x250B: case 0x250D: case 0x250F: case 0x2510: case 0x2513:
    case 0x2515: case 0x2518: case 0x2519: case 0x251B: case 0x251C: case 0x251E:
    case 0x2521: case 0x2523: case 0x2526: case 0x2529: case 0x252B: case 0x252E:
    case 0x252F: case 0x2532: case 0x2535: case 0x2538: case 0x253A: case 0x253C:
    case 0x253E: case 0x2541: case 0x2543: case 0x2546: case 0x254A: case 0x254C:
    case 0x254F: case 0x2551: case 0x2554: case 0x2556: case 0x2559: case 0x255C:
    case 0x255E: case 0x2560: case 0x2562: case 0x2566: case 0x2569: case 0x256B:
    case 0x256E: case 0x2570: case 0x2573: case 0x2575: case 0x2578: case 0x257A:
    case 0x257D: case 0x2580: case 0x2582: case 0x2584: case 0x2586: case 0x258A:
    case 0x258D: case 0x258F: case 0x2592: case 0x2594: case 0x2597: case 0x2599:
    case 0x259C: case 0x259E: case 0x25A1: case 0x25A4: case 0x25A6: case 0x25A8:
    case 0x25AA: case 0x25AD: case 0x25B0: case 0x25B3: case 0x25B5: case 0x25B8:
    case 0x25BA: case 0x25BD: case 0x25BF: case 0x25C2: case 0x25C5: case 0x25C7:
    case 0x25CA: case 0x25CD: case 0x25CE: case 0x25D1: case 0x25D2: case 0x25D5:
    case 0x25D7: case 0x25D9: case 0x25DC: case 0x25DF: case 0x25E1: case 0x25E3:
    case 0x25E6: case 0x25E7: case 0x25E9: case 0x25EC: case 0x25EF: case 0x25F0:
    case 0x25F3: case 0x25F6: case 0x25F7: case 0x25F9: case 0x25FB: case 0x25FC:
    case 0x25FE:
        if (bank == 0x00) {
            if (!off[84]) return func_24d2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_26(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2600: case 0x2601: case 0x2604: case 0x2607: case 0x260A: case 0x260D:
    case 0x2610: case 0x2612: case 0x2615: case 0x2618: case 0x261A: case 0x261D:
    case 0x2620: case 0x2622: case 0x2624: case 0x2626: case 0x2629: case 0x262A:
    case 0x262C: case 0x262F: case 0x2632: case 0x2635: case 0x2637: case 0x263A:
    case 0x263D: case 0x263E: case 0x2640: case 0x2643: case 0x2646: case 0x2649:
    case 0x264C: case 0x264E: case 0x2650: case 0x2653: case 0x2656: case 0x2658:
    case 0x265B: case 0x265E:
        if (bank == 0x00) {
            if (!off[84]) return func_24d2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2661: case 0x2663: case 0x2665: case 0x2667: case 0x266A: case 0x266B:
    case 0x266D: case 0x266F: case 0x2670: case 0x2672: case 0x2675: case 0x2678:
    case 0x2679: case 0x267B: case 0x267D: case 0x2680: case 0x2683: case 0x2684:
    case 0x2687: case 0x2688: case 0x268B: case 0x268D: case 0x268F: case 0x2692:
    case 0x2695: case 0x2696: case 0x2699: case 0x269C: case 0x269F: case 0x26A2:
    case 0x26A5: case 0x26AC: case 0x26AF: case 0x26B2: case 0x26B5: case 0x26B8:
    case 0x26BB: case 0x26BE: case 0x26C1: case 0x26C4: case 0x26C7: case 0x26C8:
    case 0x26CB: case 0x26CE: case 0x26D0: case 0x26D1: case 0x26D3: case 0x26D6:
    case 0x26D8: case 0x26DB: case 0x26DE: case 0x26E1: case 0x26E2: case 0x26E5:
    case 0x26E8: case 0x26EA: case 0x26ED: case 0x26F0: case 0x26F1: case 0x26F4:
    case 0x26F7: case 0x26F8: case 0x26F9: case 0x26FA: case 0x26FB: case 0x26FC:
    case 0x26FE:
        if (bank == 0x00) {
            if (!off[39]) return func_2661(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_27(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2701: case 0x2703: case 0x2705: case 0x2708: case 0x270A: case 0x270B:
    case 0x270D: case 0x270E: case 0x270F: case 0x2712: case 0x2715: case 0x2716:
    case 0x2719: case 0x271B: case 0x271E: case 0x2720: case 0x2723: case 0x2724:
    case 0x2727: case 0x2728: case 0x2729: case 0x272B: case 0x272C: case 0x272E:
    case 0x2731: case 0x2733: case 0x2734: case 0x2736: case 0x2737: case 0x2738:
    case 0x273B: case 0x273E: case 0x273F: case 0x2742: case 0x2744: case 0x2747:
    case 0x2749: case 0x274C: case 0x274D: case 0x2750: case 0x2751: case 0x2752:
    case 0x2754: case 0x2755: case 0x2757: case 0x275A: case 0x275C: case 0x275E:
    case 0x2761: case 0x2764: case 0x2765: case 0x2767: case 0x2768: case 0x276B:
    case 0x276E: case 0x2770: case 0x2772: case 0x2773: case 0x2776: case 0x277A:
    case 0x277D: case 0x2780: case 0x2782: case 0x2783: case 0x2786: case 0x2788:
    case 0x278B: case 0x278E: case 0x278F: case 0x2792: case 0x2793: case 0x2796:
    case 0x2799: case 0x279A: case 0x279C: case 0x279F: case 0x27A2: case 0x27A4:
    case 0x27A5: case 0x27A7: case 0x27AA: case 0x27AD: case 0x27B0: case 0x27B3:
    case 0x27B6: case 0x27B9: case 0x27BC: case 0x27BF: case 0x27C1: case 0x27C4:
        if (bank == 0x00) {
            if (!off[39]) return func_2661(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x27C5: case 0x27C7: case 0x27C8: case 0x27CB: case 0x27CE: case 0x27D1:
    case 0x27D4: case 0x27D5: case 0x27D7: case 0x27DA:
        if (bank == 0x00) {
            if (!off[145]) return func_27c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x27DB: case 0x27DD: case 0x27E0: case 0x27E3: case 0x27E5: case 0x27E6:
    case 0x27E9: case 0x27EC: case 0x27ED: case 0x27F0: case 0x27F1: case 0x27F2:
    case 0x27F5: case 0x27F8: case 0x27F9: case 0x27FC: case 0x27FD:
        if (bank == 0x00) {
            if (!off[41]) return func_27db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_28(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2800: case 0x2803: case 0x2804: case 0x2807: case 0x2808: case 0x280B:
    case 0x280D: case 0x2810: case 0x2811: case 0x2813: case 0x2816: case 0x2818:
    case 0x2819: case 0x281C: case 0x281D: case 0x2820: case 0x2821: case 0x2824:
    case 0x2827: case 0x282A: case 0x282D: case 0x2830: case 0x2831: case 0x2832:
    case 0x2833: case 0x2834: case 0x2835: case 0x2836: case 0x2837: case 0x2838:
    case 0x2839: case 0x283A: case 0x283B: case 0x283C: case 0x283D: case 0x283E:
    case 0x283F: case 0x2840: case 0x2841: case 0x2845: case 0x2847: case 0x284A:
    case 0x284C: case 0x284F: case 0x2851: case 0x2854: case 0x2857: case 0x285A:
        if (bank == 0x00) {
            if (!off[41]) return func_27db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x285C: case 0x285E: case 0x2860: case 0x2862: case 0x2864: case 0x2866:
    case 0x2868: case 0x286A: case 0x286C: case 0x286D: case 0x2870: case 0x2872:
    case 0x2875: case 0x2877: case 0x2879: case 0x287C: case 0x287F: case 0x2882:
    case 0x2884: case 0x2887: case 0x2889: case 0x288B: case 0x288E: case 0x2891:
    case 0x2894: case 0x2896: case 0x2899: case 0x289B: case 0x289D: case 0x28A0:
    case 0x28A3: case 0x28A6: case 0x28A7: case 0x28A8: case 0x28A9: case 0x28AB:
    case 0x28AD: case 0x28AF: case 0x28B2: case 0x28B3: case 0x28B5: case 0x28B7:
    case 0x28B9: case 0x28BA: case 0x28BC: case 0x28BD: case 0x28C0: case 0x28C1:
    case 0x28C3: case 0x28C6: case 0x28C8: case 0x28C9: case 0x28CA: case 0x28CB:
    case 0x28CC: case 0x28CD: case 0x28CE: case 0x28D1: case 0x28D2: case 0x28D3:
    case 0x28D4: case 0x28D5: case 0x28D6: case 0x28D9: case 0x28DA: case 0x28DB:
    case 0x28DD: case 0x28DE: case 0x28DF: case 0x28E0: case 0x28E1: case 0x28E2:
    case 0x28E3: case 0x28E5: case 0x28E6: case 0x28E8: case 0x28E9: case 0x28EB:
        if (bank == 0x00) {
            if (!off[108]) return func_285c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x28EC: case 0x28ED: case 0x28EE: case 0x28EF: case 0x28F0: case 0x28F1:
    case 0x28F2: case 0x28F3: case 0x28F4: case 0x28F5: case 0x28F6: case 0x28F8:
    case 0x28F9: case 0x28FB: case 0x28FC: case 0x28FD: case 0x28FF:
        if (bank == 0x00) {
            if (!off[206]) return func_28ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_29(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2900: case 0x2901: case 0x2903: case 0x2905: case 0x2907: case 0x2908:
    case 0x290A: case 0x290B: case 0x290C: case 0x290E: case 0x290F: case 0x2911:
    case 0x2913: case 0x2915: case 0x2916: case 0x2917: case 0x2918: case 0x291A:
    case 0x291B: case 0x291D: case 0x291F: case 0x2920: case 0x2921: case 0x2922:
    case 0x2923: case 0x2924: case 0x2926: case 0x2928: case 0x292A: case 0x292B:
    case 0x292C: case 0x292D: case 0x292E: case 0x292F: case 0x2930:
        if (bank == 0x00) {
            if (!off[206]) return func_28ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2932: case 0x2933: case 0x2934: case 0x2935: case 0x2936: case 0x2937:
    case 0x2939: case 0x293A: case 0x293B: case 0x293C: case 0x293E: case 0x2940:
    case 0x2941: case 0x2942: case 0x2943: case 0x2944: case 0x2945: case 0x2946:
    case 0x2949: case 0x294A: case 0x294B:
        if (bank == 0x00) {
            if (!off[203]) return func_2932(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x294C: case 0x294D: case 0x294F: case 0x2950: case 0x2951: case 0x2952:
    case 0x2953: case 0x2954: case 0x2956: case 0x2957: case 0x2959: case 0x295A:
    case 0x295B: case 0x295D: case 0x295E: case 0x2961: case 0x2962: case 0x2963:
    case 0x2964: case 0x2966: case 0x2967: case 0x2968: case 0x2969: case 0x296A:
    case 0x296B: case 0x296C: case 0x296D: case 0x296E: case 0x296F: case 0x2972:
    case 0x2973: case 0x2976: case 0x2977: case 0x2978: case 0x2979: case 0x297A:
    case 0x297B: case 0x297C: case 0x297D: case 0x297F: case 0x2980: case 0x2982:
    case 0x2984: case 0x2985: case 0x2987: case 0x2988: case 0x298A: case 0x298B:
    case 0x298C: case 0x298D: case 0x298F: case 0x2990: case 0x2991: case 0x2992:
    case 0x2994: case 0x2995:
        if (bank == 0x00) {
            if (!off[109]) return func_294c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2997:
        if (bank == 0x00) {
            if (!off[205]) return func_2997(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2998: case 0x299B: case 0x299D: case 0x299F: case 0x29A1: case 0x29A4:
    case 0x29A5: case 0x29A8: case 0x29A9: case 0x29AB: case 0x29AD: case 0x29AF:
    case 0x29B1: case 0x29B4: case 0x29B5: case 0x29B8: case 0x29B9: case 0x29BC:
    case 0x29BD: case 0x29BF: case 0x29C1: case 0x29C2: case 0x29C4: case 0x29C6:
    case 0x29C7: case 0x29C8: case 0x29C9: case 0x29CB: case 0x29CD: case 0x29CE:
    case 0x29CF: case 0x29D1: case 0x29D3: case 0x29D6: case 0x29D9: case 0x29DA:
    case 0x29DC: case 0x29DE: case 0x29E0: case 0x29E3: case 0x29E4: case 0x29E5:
    case 0x29E7: case 0x29E9: case 0x29EA: case 0x29EB: case 0x29ED: case 0x29EF:
    case 0x29F2: case 0x29F3: case 0x29F6: case 0x29F8: case 0x29FA: case 0x29FC:
    case 0x29FF:
        if (bank == 0x00) {
            if (!off[249]) return func_2998(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2A01: case 0x2A04: case 0x2A07: case 0x2A08: case 0x2A09: case 0x2A0A:
    case 0x2A0D: case 0x2A0E: case 0x2A10: case 0x2A13: case 0x2A15: case 0x2A18:
        if (bank == 0x00) {
            if (!off[249]) return func_2998(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2A19: case 0x2A1C: case 0x2A1D: case 0x2A1E: case 0x2A1F: case 0x2A22:
        if (bank == 0x00) {
            if (!off[250]) return func_2a19(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2A23: case 0x2A26: case 0x2A27: case 0x2A28: case 0x2A2B: case 0x2A2C:
    case 0x2A2D: case 0x2A2F: case 0x2A31: case 0x2A33: case 0x2A35: case 0x2A37:
    case 0x2A38: case 0x2A3B: case 0x2A3C: case 0x2A3F: case 0x2A40: case 0x2A41:
    case 0x2A42: case 0x2A45: case 0x2A46: case 0x2A49: case 0x2A4A: case 0x2A4C:
    case 0x2A4E: case 0x2A51: case 0x2A53: case 0x2A55: case 0x2A56: case 0x2A59:
    case 0x2A5C: case 0x2A5D: case 0x2A5F: case 0x2A62: case 0x2A63: case 0x2A64:
    case 0x2A66: case 0x2A69: case 0x2A6C: case 0x2A6D: case 0x2A6E: case 0x2A70:
    case 0x2A71: case 0x2A74: case 0x2A75: case 0x2A76: case 0x2A78: case 0x2A7B:
    case 0x2A7C: case 0x2A7E: case 0x2A80: case 0x2A81: case 0x2A84: case 0x2A85:
    case 0x2A88: case 0x2A8B: case 0x2A8D: case 0x2A90:
        if (bank == 0x00) {
            if (!off[257]) return func_2a23(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2A97: case 0x2A99: case 0x2A9A: case 0x2A9D: case 0x2A9E: case 0x2AA1:
    case 0x2AA4:
        if (bank == 0x00) {
            if (!off[251]) return func_2a97(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2AA5: case 0x2AA9: case 0x2AAB: case 0x2AAE: case 0x2AB1:
        if (bank == 0x00) {
            if (!off[42]) return func_2aa5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2AB2: case 0x2AB6: case 0x2AB9: case 0x2ABB: case 0x2ABD: case 0x2AC0:
    case 0x2AC1: case 0x2AC4: case 0x2AC6: case 0x2AC8: case 0x2ACA: case 0x2ACC:
    case 0x2ACE: case 0x2AD0: case 0x2AD2: case 0x2AD4: case 0x2AD6: case 0x2AD8:
    case 0x2ADA: case 0x2ADC: case 0x2ADE: case 0x2AE0: case 0x2AE2: case 0x2AE4:
    case 0x2AE6: case 0x2AE8: case 0x2AEA: case 0x2AEC: case 0x2AEE: case 0x2AF0:
    case 0x2AF2: case 0x2AF4: case 0x2AF6: case 0x2AF8: case 0x2AFA: case 0x2AFC:
    case 0x2AFE:
        if (bank == 0x00) {
            if (!off[43]) return func_2ab2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2b(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2B00: case 0x2B02: case 0x2B04: case 0x2B07: case 0x2B0A: case 0x2B0D:
    case 0x2B0E: case 0x2B10: case 0x2B12: case 0x2B15: case 0x2B17: case 0x2B1A:
    case 0x2B1C: case 0x2B1E: case 0x2B20: case 0x2B23: case 0x2B25: case 0x2B28:
    case 0x2B2A: case 0x2B2C: case 0x2B2E: case 0x2B31: case 0x2B33: case 0x2B36:
    case 0x2B38: case 0x2B3A: case 0x2B3C: case 0x2B3F: case 0x2B41: case 0x2B44:
    case 0x2B46: case 0x2B48: case 0x2B4A: case 0x2B4D: case 0x2B4F: case 0x2B52:
        if (bank == 0x00) {
            if (!off[43]) return func_2ab2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2B54: case 0x2B56: case 0x2B59:
        if (bank == 0x00) {
            if (!off[252]) return func_2b54(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2B5A: case 0x2B5D: case 0x2B5F: case 0x2B62:
        if (bank == 0x00) {
            if (!off[253]) return func_2b5a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2B63: case 0x2B64: case 0x2B67:
        if (bank == 0x00) {
            if (!off[254]) return func_2b63(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2B68: case 0x2B69: case 0x2B6C:
        if (bank == 0x00) {
            if (!off[255]) return func_2b68(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2B6D: case 0x2B6E: case 0x2B71: case 0x2B74:
        if (bank == 0x00) {
            if (!off[256]) return func_2b6d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2B75: case 0x2B77: case 0x2B78: case 0x2B7A: case 0x2B7B: case 0x2B7D:
    case 0x2B7F: case 0x2B81: case 0x2B83: case 0x2B85: case 0x2B88: case 0x2B8B:
    case 0x2B8E: case 0x2B91: case 0x2B94: case 0x2B96: case 0x2B98: case 0x2B9B:
    case 0x2B9E: case 0x2BA1: case 0x2BA4: case 0x2BA7: case 0x2BAB: case 0x2BAD:
    case 0x2BAF: case 0x2BB2: case 0x2BB5: case 0x2BB8: case 0x2BBB: case 0x2BBC:
    case 0x2BBD: case 0x2BBF: case 0x2BC1: case 0x2BC3: case 0x2BC6: case 0x2BC7:
    case 0x2BCA: case 0x2BCD: case 0x2BCE: case 0x2BD1: case 0x2BD4: case 0x2BD5:
    case 0x2BD7: case 0x2BDA: case 0x2BDD:
        if (bank == 0x00) {
            if (!off[221]) return func_2b75(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2BDE: case 0x2BE0: case 0x2BE3: case 0x2BE4: case 0x2BE7: case 0x2BEA:
    case 0x2BEB:
        if (bank == 0x00) {
            if (!off[219]) return func_2bde(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2BEC: case 0x2BEF: case 0x2BF1: case 0x2BF2: case 0x2BF3: case 0x2BF5:
    case 0x2BF6: case 0x2BF7: case 0x2BF9: case 0x2BFA: case 0x2BFB: case 0x2BFD:
    case 0x2BFE:
        if (bank == 0x00) {
            if (!off[220]) return func_2bec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2C00: case 0x2C01: case 0x2C02: case 0x2C04: case 0x2C05: case 0x2C06:
    case 0x2C08: case 0x2C09:
        if (bank == 0x00) {
            if (!off[220]) return func_2bec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2C0A: case 0x2C0D: case 0x2C0E: case 0x2C11: case 0x2C12: case 0x2C15:
    case 0x2C18: case 0x2C19: case 0x2C1B: case 0x2C1C: case 0x2C1E: case 0x2C21:
    case 0x2C23: case 0x2C25: case 0x2C27: case 0x2C28: case 0x2C2A: case 0x2C2B:
    case 0x2C2C: case 0x2C2E: case 0x2C2F: case 0x2C31: case 0x2C34: case 0x2C37:
    case 0x2C38: case 0x2C3B: case 0x2C3C: case 0x2C3D: case 0x2C40: case 0x2C42:
    case 0x2C45: case 0x2C47: case 0x2C4A: case 0x2C4C: case 0x2C4F: case 0x2C51:
    case 0x2C54: case 0x2C55: case 0x2C56: case 0x2C57: case 0x2C5A: case 0x2C5D:
    case 0x2C5E: case 0x2C5F: case 0x2C61: case 0x2C62: case 0x2C63: case 0x2C66:
    case 0x2C67: case 0x2C68: case 0x2C69: case 0x2C6C: case 0x2C6D: case 0x2C6E:
    case 0x2C70: case 0x2C73: case 0x2C76: case 0x2C77: case 0x2C7A: case 0x2C7B:
    case 0x2C7C: case 0x2C7D: case 0x2C7E: case 0x2C81: case 0x2C82: case 0x2C85:
    case 0x2C86: case 0x2C88: case 0x2C89: case 0x2C8C:
        if (bank == 0x00) {
            if (!off[44]) return func_2c0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2C8D: case 0x2C8F: case 0x2C90: case 0x2C92: case 0x2C93: case 0x2C95:
    case 0x2C97: case 0x2C99: case 0x2C9B: case 0x2C9D: case 0x2CA0: case 0x2CA3:
    case 0x2CA6: case 0x2CA9: case 0x2CAA: case 0x2CAC: case 0x2CAE: case 0x2CAF:
    case 0x2CB1: case 0x2CB4:
        if (bank == 0x00) {
            if (!off[88]) return func_2c8d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2CB6: case 0x2CB8: case 0x2CB9: case 0x2CBB: case 0x2CBD: case 0x2CC0:
    case 0x2CC3: case 0x2CC6: case 0x2CC9: case 0x2CCC: case 0x2CCE: case 0x2CD0:
    case 0x2CD1: case 0x2CD2: case 0x2CD3: case 0x2CD4: case 0x2CD5: case 0x2CD7:
    case 0x2CD8: case 0x2CDA: case 0x2CDD:
        if (bank == 0x00) {
            if (!off[76]) return func_2cb6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2CDE: case 0x2CE0: case 0x2CE1: case 0x2CE3: case 0x2CE5: case 0x2CE8:
    case 0x2CEB: case 0x2CEC: case 0x2CEF: case 0x2CF1: case 0x2CF2: case 0x2CF4:
    case 0x2CF6: case 0x2CF9: case 0x2CFC: case 0x2CFD:
        if (bank == 0x00) {
            if (!off[27]) return func_2cde(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2D00: case 0x2D02: case 0x2D03: case 0x2D05: case 0x2D07: case 0x2D0A:
    case 0x2D0D: case 0x2D0E:
        if (bank == 0x00) {
            if (!off[27]) return func_2cde(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2D11: case 0x2D13: case 0x2D15: case 0x2D17: case 0x2D19: case 0x2D1A:
    case 0x2D1D: case 0x2D1F: case 0x2D21:
        if (bank == 0x00) {
            if (!off[262]) return func_2d11(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2D22: case 0x2D25: case 0x2D27: case 0x2D29: case 0x2D2B: case 0x2D2E:
    case 0x2D31: case 0x2D32: case 0x2D34: case 0x2D37: case 0x2D38: case 0x2D39:
    case 0x2D3C: case 0x2D3D: case 0x2D3E: case 0x2D40: case 0x2D41: case 0x2D43:
    case 0x2D44: case 0x2D46: case 0x2D47: case 0x2D49: case 0x2D4C: case 0x2D4D:
    case 0x2D50: case 0x2D53:
        if (bank == 0x00) {
            if (!off[45]) return func_2d22(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2D56: case 0x2D57: case 0x2D5A: case 0x2D5B: case 0x2D5E: case 0x2D5F:
    case 0x2D62: case 0x2D63: case 0x2D66:
        if (bank == 0x00) {
            if (!off[222]) return func_2d56(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2D67: case 0x2D69: case 0x2D6B: case 0x2D6C: case 0x2D6E: case 0x2D70:
        if (bank == 0x00) {
            if (!off[46]) return func_2d67(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2D9D: case 0x2D9F: case 0x2DA2: case 0x2DA4: case 0x2DA7: case 0x2DA9:
    case 0x2DAC: case 0x2DAE: case 0x2DB1:
        if (bank == 0x00) {
            if (!off[223]) return func_2d9d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2DB2: case 0x2DB4: case 0x2DB7: case 0x2DB9: case 0x2DBC:
        if (bank == 0x00) {
            if (!off[224]) return func_2db2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2DBD: case 0x2DBF: case 0x2DC2:
        if (bank == 0x00) {
            if (!off[225]) return func_2dbd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2e(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2f(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2F12: case 0x2F14: case 0x2F15: case 0x2F17: case 0x2F19: case 0x2F1C:
    case 0x2F1F: case 0x2F20: case 0x2F23: case 0x2F25: case 0x2F26: case 0x2F28:
    case 0x2F2A: case 0x2F2D: case 0x2F30: case 0x2F31: case 0x2F34: case 0x2F36:
    case 0x2F37: case 0x2F39: case 0x2F3B: case 0x2F3E: case 0x2F41: case 0x2F42:
        if (bank == 0x00) {
            if (!off[28]) return func_2f12(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2F46: case 0x2F48: case 0x2F49: case 0x2F4B: case 0x2F4D: case 0x2F4E:
    case 0x2F50:
        if (bank == 0x00) {
            if (!off[234]) return func_2f46(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2F51: case 0x2F53: case 0x2F54: case 0x2F56: case 0x2F58: case 0x2F59:
    case 0x2F5B:
        if (bank == 0x00) {
            if (!off[235]) return func_2f51(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2F5C: case 0x2F5E: case 0x2F5F: case 0x2F61: case 0x2F63: case 0x2F64:
    case 0x2F66:
        if (bank == 0x00) {
            if (!off[236]) return func_2f5c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2F67: case 0x2F68: case 0x2F6A: case 0x2F6B: case 0x2F6C: case 0x2F6E:
    case 0x2F6F: case 0x2F72: case 0x2F73:
        if (bank == 0x00) {
            if (!off[238]) return func_2f67(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2F74: case 0x2F76: case 0x2F77: case 0x2F78: case 0x2F7A: case 0x2F7B:
        if (bank == 0x00) {
            if (!off[239]) return func_2f74(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2F7C: case 0x2F7E: case 0x2F7F: case 0x2F82: case 0x2F84: case 0x2F87:
    case 0x2F88: case 0x2F8A: case 0x2F8B: case 0x2F8D: case 0x2F8E: case 0x2F90:
    case 0x2F91: case 0x2F93: case 0x2F94: case 0x2F96: case 0x2F99:
        if (bank == 0x00) {
            if (!off[240]) return func_2f7c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2F9A: case 0x2F9C: case 0x2F9E: case 0x2F9F: case 0x2FA1: case 0x2FA2:
    case 0x2FA3: case 0x2FA5: case 0x2FA7: case 0x2FA9: case 0x2FAA:
        if (bank == 0x00) {
            if (!off[237]) return func_2f9a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2FAB: case 0x2FAD: case 0x2FAE: case 0x2FB0: case 0x2FB1: case 0x2FB4:
    case 0x2FB5: case 0x2FB6: case 0x2FB8:
        if (bank == 0x00) {
            if (!off[241]) return func_2fab(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2FB9: case 0x2FBA: case 0x2FBC: case 0x2FBE: case 0x2FC1: case 0x2FC2:
    case 0x2FC4: case 0x2FC5: case 0x2FC8: case 0x2FC9: case 0x2FCA: case 0x2FCB:
    case 0x2FCD: case 0x2FCF: case 0x2FD1:
        if (bank == 0x00) {
            if (!off[227]) return func_2fb9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2FD2: case 0x2FD4: case 0x2FD5: case 0x2FD7: case 0x2FD9: case 0x2FDC:
    case 0x2FDE: case 0x2FE0: case 0x2FE1: case 0x2FE2: case 0x2FE4: case 0x2FE6:
    case 0x2FE7: case 0x2FE9: case 0x2FEA: case 0x2FEB: case 0x2FEC: case 0x2FED:
    case 0x2FEF: case 0x2FF0: case 0x2FF3: case 0x2FF4: case 0x2FF5: case 0x2FF6:
    case 0x2FF8: case 0x2FFA: case 0x2FFD: case 0x2FFE: case 0x2FFF:
        if (bank == 0x00) {
            if (!off[228]) return func_2fd2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_30(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3001: case 0x3002: case 0x3004: case 0x3006: case 0x3008: case 0x3009:
    case 0x300A: case 0x300B: case 0x300D: case 0x300F: case 0x3010: case 0x3012:
    case 0x3014: case 0x3016: case 0x3018: case 0x3019: case 0x301B: case 0x301E:
        if (bank == 0x00) {
            if (!off[228]) return func_2fd2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x301F: case 0x3020: case 0x3022: case 0x3024: case 0x3025: case 0x3026:
    case 0x3028: case 0x302A: case 0x302C: case 0x302E: case 0x3030: case 0x3032:
    case 0x3034: case 0x3036: case 0x3038: case 0x3039: case 0x303A: case 0x303B:
    case 0x303D: case 0x303E: case 0x3040: case 0x3042: case 0x3044: case 0x3046:
    case 0x3048: case 0x304A:
        if (bank == 0x00) {
            if (!off[229]) return func_301f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x304D: case 0x3050: case 0x3051: case 0x3052: case 0x3055: case 0x3056:
    case 0x3057: case 0x305A: case 0x305B: case 0x305C: case 0x305F: case 0x3060:
    case 0x3061: case 0x3064: case 0x3065: case 0x3066: case 0x3068: case 0x3069:
    case 0x306B: case 0x306C: case 0x306E: case 0x306F: case 0x3070: case 0x3071:
    case 0x3072: case 0x3073: case 0x3075: case 0x3077: case 0x3078: case 0x307A:
    case 0x307C: case 0x307F: case 0x3080: case 0x3081: case 0x3082: case 0x3083:
    case 0x3086: case 0x3087: case 0x3088: case 0x3089: case 0x308A: case 0x308B:
    case 0x308D: case 0x3090: case 0x3091: case 0x3093: case 0x3094: case 0x3096:
    case 0x3098: case 0x309B: case 0x309D: case 0x309E: case 0x30A0: case 0x30A1:
    case 0x30A2: case 0x30A5: case 0x30A6: case 0x30A7: case 0x30A9: case 0x30AA:
    case 0x30AC: case 0x30AD: case 0x30AF: case 0x30B2:
        if (bank == 0x00) {
            if (!off[230]) return func_304d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x30B3: case 0x30B5: case 0x30B6: case 0x30B9: case 0x30BB: case 0x30BE:
    case 0x30C0: case 0x30C1: case 0x30C2: case 0x30C3: case 0x30C4: case 0x30C7:
    case 0x30C8: case 0x30C9: case 0x30CC: case 0x30CE: case 0x30CF:
        if (bank == 0x00) {
            if (!off[231]) return func_30b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x30D1: case 0x30D3: case 0x30D4: case 0x30D7: case 0x30D9: case 0x30DC:
    case 0x30DE: case 0x30DF: case 0x30E0: case 0x30E1: case 0x30E2: case 0x30E5:
    case 0x30E6: case 0x30E7: case 0x30EA: case 0x30EC: case 0x30ED: case 0x30EE:
    case 0x30EF: case 0x30F1: case 0x30F2: case 0x30F3: case 0x30F4: case 0x30F7:
    case 0x30F8: case 0x30FA: case 0x30FD: case 0x30FE: case 0x30FF:
        if (bank == 0x00) {
            if (!off[232]) return func_30d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_31(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3102: case 0x3103: case 0x3105: case 0x3108: case 0x3109: case 0x310B:
    case 0x310E:
        if (bank == 0x00) {
            if (!off[232]) return func_30d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x310F: case 0x3111: case 0x3112: case 0x3113: case 0x3115: case 0x3116:
    case 0x3119: case 0x311A: case 0x311C: case 0x311E: case 0x3120: case 0x3121:
    case 0x3123: case 0x3125: case 0x3126: case 0x3127: case 0x3128: case 0x3129:
    case 0x312A: case 0x312B: case 0x312C: case 0x312E: case 0x312F: case 0x3131:
    case 0x3133: case 0x3134: case 0x3136: case 0x3139: case 0x313B: case 0x313D:
    case 0x313F: case 0x3140: case 0x3142: case 0x3144: case 0x3145: case 0x3146:
    case 0x3147: case 0x3148: case 0x3149: case 0x314A: case 0x314B: case 0x314D:
    case 0x314E: case 0x3150: case 0x3152: case 0x3153: case 0x3155: case 0x3157:
    case 0x3158: case 0x315A: case 0x315B: case 0x315C: case 0x315D: case 0x315F:
        if (bank == 0x00) {
            if (!off[233]) return func_310f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3160: case 0x3162: case 0x3163: case 0x3164: case 0x3166: case 0x3167:
    case 0x316A: case 0x316B: case 0x316D: case 0x316F: case 0x3171: case 0x3172:
    case 0x3174: case 0x3176: case 0x3177: case 0x3178: case 0x3179: case 0x317A:
    case 0x317B: case 0x317C: case 0x317D: case 0x317F: case 0x3180: case 0x3182:
    case 0x3184: case 0x3185: case 0x3187: case 0x318A: case 0x318C: case 0x318E:
    case 0x3190: case 0x3191: case 0x3193: case 0x3195: case 0x3196: case 0x3197:
    case 0x3198: case 0x3199: case 0x319A: case 0x319B: case 0x319C: case 0x319E:
    case 0x319F: case 0x31A1: case 0x31A3: case 0x31A4: case 0x31A6: case 0x31A8:
    case 0x31A9: case 0x31AB: case 0x31AC: case 0x31AE: case 0x31AF: case 0x31B0:
    case 0x31B2: case 0x31B3: case 0x31B4: case 0x31B7: case 0x31B9: case 0x31BA:
    case 0x31BB: case 0x31BD: case 0x31BF: case 0x31C1: case 0x31C3: case 0x31C5:
    case 0x31C6: case 0x31C8: case 0x31C9: case 0x31CA: case 0x31CB: case 0x31CD:
        if (bank == 0x00) {
            if (!off[245]) return func_3160(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x31CE:
        if (bank == 0x00) {
            if (!off[263]) return func_31ce(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x31CF: case 0x31D1: case 0x31D4: case 0x31D5: case 0x31D7: case 0x31D9:
    case 0x31DA: case 0x31DC: case 0x31DD: case 0x31DF: case 0x31E1: case 0x31E3:
    case 0x31E5: case 0x31E7: case 0x31E9: case 0x31EB: case 0x31EC: case 0x31EF:
    case 0x31F0: case 0x31F1: case 0x31F3: case 0x31F4: case 0x31F6: case 0x31F7:
    case 0x31F9: case 0x31FB: case 0x31FC: case 0x31FF:
        if (bank == 0x00) {
            if (!off[242]) return func_31cf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_32(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3200: case 0x3202: case 0x3203: case 0x3204: case 0x3205: case 0x3207:
    case 0x320A: case 0x320B: case 0x320D: case 0x320E: case 0x320F: case 0x3210:
    case 0x3212: case 0x3213: case 0x3215: case 0x3217: case 0x3218: case 0x321A:
    case 0x321B: case 0x321C: case 0x321E: case 0x321F: case 0x3220: case 0x3222:
    case 0x3224: case 0x3225: case 0x3227: case 0x3229: case 0x322C: case 0x322D:
    case 0x322E: case 0x322F: case 0x3230: case 0x3233: case 0x3234: case 0x3235:
    case 0x3236: case 0x3237: case 0x3239: case 0x323B: case 0x323E: case 0x3241:
    case 0x3242: case 0x3244: case 0x3247: case 0x3248: case 0x3249: case 0x324B:
    case 0x324C: case 0x324E: case 0x324F: case 0x3251: case 0x3253:
        if (bank == 0x00) {
            if (!off[242]) return func_31cf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3254: case 0x3255: case 0x3257: case 0x3258: case 0x3259: case 0x325A:
    case 0x325D: case 0x325E: case 0x3261: case 0x3262: case 0x3263: case 0x3266:
    case 0x326A: case 0x326B: case 0x326C: case 0x326E: case 0x3271: case 0x3272:
    case 0x3273: case 0x3275: case 0x3276: case 0x3278: case 0x3279: case 0x327B:
    case 0x327D: case 0x327F: case 0x3280: case 0x3281: case 0x3284: case 0x3285:
    case 0x3286: case 0x3288: case 0x3289: case 0x328B: case 0x328C: case 0x328E:
    case 0x328F: case 0x3291: case 0x3292: case 0x3293: case 0x3295: case 0x3296:
    case 0x3298: case 0x3299: case 0x329B: case 0x329C: case 0x329E: case 0x32A2:
    case 0x32A3: case 0x32A5: case 0x32A6: case 0x32A8: case 0x32A9:
        if (bank == 0x00) {
            if (!off[243]) return func_3254(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x32AA: case 0x32AB: case 0x32AC: case 0x32AD: case 0x32B0: case 0x32B2:
    case 0x32B3: case 0x32B5: case 0x32B7: case 0x32B8: case 0x32BA: case 0x32BB:
    case 0x32BC: case 0x32BE: case 0x32C0: case 0x32C1: case 0x32C3: case 0x32C4:
    case 0x32C5: case 0x32C7: case 0x32C8: case 0x32CA: case 0x32CB: case 0x32CC:
    case 0x32CD: case 0x32CE: case 0x32D0: case 0x32D1: case 0x32D2: case 0x32D3:
    case 0x32D4: case 0x32D6: case 0x32D7: case 0x32D8: case 0x32D9: case 0x32DA:
    case 0x32DC: case 0x32DD: case 0x32DE: case 0x32DF: case 0x32E0: case 0x32E1:
    case 0x32E2: case 0x32E5: case 0x32E6: case 0x32E9: case 0x32EA: case 0x32EC:
    case 0x32EE: case 0x32F0: case 0x32F3: case 0x32F4: case 0x32F5: case 0x32F6:
    case 0x32F7: case 0x32F9: case 0x32FB: case 0x32FC: case 0x32FD: case 0x32FE:
    case 0x32FF:
        if (bank == 0x00) {
            if (!off[244]) return func_32aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_33(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3300: case 0x3301: case 0x3302: case 0x3303: case 0x3304: case 0x3305:
    case 0x3306: case 0x3307: case 0x3308: case 0x3309: case 0x330A: case 0x330B:
    case 0x330C: case 0x330D: case 0x330E: case 0x330F: case 0x3310: case 0x3311:
    case 0x3312: case 0x3313: case 0x3314: case 0x3315: case 0x3316: case 0x3317:
    case 0x3318: case 0x3319: case 0x331A: case 0x331B: case 0x331C: case 0x331D:
    case 0x331E: case 0x331F:
        if (bank == 0x00) {
            if (!off[244]) return func_32aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3320: case 0x3321: case 0x3322: case 0x3323: case 0x3324: case 0x3326:
    case 0x3327: case 0x3329: case 0x332A: case 0x332B: case 0x332C: case 0x332D:
    case 0x332E: case 0x332F: case 0x3331: case 0x3332: case 0x3334: case 0x3336:
    case 0x3338: case 0x333A: case 0x333C: case 0x333D: case 0x333F: case 0x3341:
    case 0x3343: case 0x3345: case 0x3347: case 0x3348: case 0x334A: case 0x334B:
    case 0x334E: case 0x334F: case 0x3350: case 0x3351: case 0x3352: case 0x3353:
    case 0x3354: case 0x3355: case 0x3357:
        if (bank == 0x00) {
            if (!off[246]) return func_3320(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3359: case 0x335B: case 0x335C: case 0x335E: case 0x3360: case 0x3363:
    case 0x3364: case 0x3365: case 0x3366: case 0x3367: case 0x3368: case 0x336A:
    case 0x336B: case 0x336C: case 0x336D: case 0x336E: case 0x336F: case 0x3371:
    case 0x3374: case 0x3375:
        if (bank == 0x00) {
            if (!off[22]) return func_3359(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3376: case 0x3378: case 0x3379: case 0x337A:
        if (bank == 0x00) {
            if (!off[247]) return func_3376(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x337B: case 0x337E: case 0x3381:
        if (bank == 0x00) {
            if (!off[248]) return func_337b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3382: case 0x3384: case 0x3385: case 0x3387: case 0x338A: case 0x338C:
    case 0x338D: case 0x338E: case 0x3390: case 0x3392: case 0x3393: case 0x3395:
    case 0x3397: case 0x339A: case 0x339D: case 0x339E: case 0x33A0: case 0x33A3:
        if (bank == 0x00) {
            if (!off[47]) return func_3382(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x33A4: case 0x33A7: case 0x33A8: case 0x33AA: case 0x33AB: case 0x33AD:
    case 0x33AF: case 0x33B2: case 0x33B3: case 0x33B4: case 0x33B6: case 0x33B7:
    case 0x33B9: case 0x33BA: case 0x33BC: case 0x33BD: case 0x33BE: case 0x33BF:
    case 0x33C1: case 0x33C4:
        if (bank == 0x00) {
            if (!off[48]) return func_33a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x33C5: case 0x33C8: case 0x33C9: case 0x33CB: case 0x33CC: case 0x33CE:
    case 0x33D0: case 0x33D3: case 0x33D4: case 0x33D5: case 0x33D7: case 0x33D8:
    case 0x33D9: case 0x33DA: case 0x33DB: case 0x33DC: case 0x33DD: case 0x33DE:
    case 0x33DF: case 0x33E1: case 0x33E2: case 0x33E3: case 0x33E4: case 0x33E5:
    case 0x33E6: case 0x33E8: case 0x33EB: case 0x33EC: case 0x33EE: case 0x33EF:
    case 0x33F0: case 0x33F2: case 0x33F3:
        if (bank == 0x00) {
            if (!off[49]) return func_33c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x33F4: case 0x33F6: case 0x33F8: case 0x33F9: case 0x33FB: case 0x33FD:
    case 0x33FE: case 0x33FF:
        if (bank == 0x00) {
            if (!off[50]) return func_33f4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_34(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3401: case 0x3403: case 0x3404: case 0x3406: case 0x3407: case 0x3408:
    case 0x3409: case 0x340B: case 0x340C: case 0x340D: case 0x340E:
        if (bank == 0x00) {
            if (!off[50]) return func_33f4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3416: case 0x3418: case 0x3419: case 0x341B: case 0x341D: case 0x3420:
    case 0x3421: case 0x3423: case 0x3424: case 0x3426: case 0x3427: case 0x3428:
    case 0x342A: case 0x342B: case 0x342C: case 0x342D: case 0x342E: case 0x3430:
    case 0x3431: case 0x3434: case 0x3435: case 0x3436: case 0x3437: case 0x3438:
    case 0x343B: case 0x343C: case 0x343D: case 0x343E: case 0x343F: case 0x3440:
    case 0x3441: case 0x3442: case 0x3443: case 0x3444: case 0x3445: case 0x3447:
    case 0x3449: case 0x344C: case 0x344F: case 0x3450: case 0x3451: case 0x3453:
    case 0x3456:
        if (bank == 0x00) {
            if (!off[51]) return func_3416(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3457: case 0x3458: case 0x345A: case 0x345B: case 0x345D: case 0x345E:
    case 0x345F: case 0x3461: case 0x3462: case 0x3464: case 0x3465: case 0x3467:
    case 0x3468: case 0x346A: case 0x346D: case 0x346E: case 0x3470: case 0x3471:
    case 0x3472: case 0x3474: case 0x3476: case 0x3477: case 0x3479: case 0x347A:
    case 0x347B: case 0x347D: case 0x347E: case 0x3480: case 0x3482: case 0x3483:
    case 0x3485: case 0x3487: case 0x3488: case 0x3489: case 0x348B: case 0x348C:
    case 0x348D: case 0x348E: case 0x3491: case 0x3492: case 0x3495: case 0x3496:
    case 0x3497: case 0x3498: case 0x3499: case 0x349B: case 0x349C: case 0x349F:
    case 0x34A1: case 0x34A4: case 0x34A5: case 0x34A7: case 0x34A8: case 0x34A9:
    case 0x34AB: case 0x34AC: case 0x34AD: case 0x34AF: case 0x34B0: case 0x34B1:
    case 0x34B3: case 0x34B4: case 0x34B6: case 0x34B9: case 0x34BA: case 0x34BB:
    case 0x34BC: case 0x34BF: case 0x34C0: case 0x34C1: case 0x34C2: case 0x34C4:
    case 0x34C6: case 0x34C7: case 0x34C8: case 0x34C9: case 0x34CA: case 0x34CB:
    case 0x34CD: case 0x34CE:
        if (bank == 0x00) {
            if (!off[52]) return func_3457(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x34DA: case 0x34DC: case 0x34DD: case 0x34DF: case 0x34E1: case 0x34E4:
    case 0x34E7: case 0x34E8:
        if (bank == 0x00) {
            if (!off[29]) return func_34da(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x34EB: case 0x34ED: case 0x34EE: case 0x34F0: case 0x34F2: case 0x34F5:
    case 0x34F8: case 0x34F9: case 0x34FB: case 0x34FE:
        if (bank == 0x00) {
            if (!off[36]) return func_34eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x34FF:
        if (bank == 0x00) {
            if (!off[0]) return func_34ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_35(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3501: case 0x3503: case 0x3506: case 0x3509: case 0x350B: case 0x350D:
    case 0x350F: case 0x3511: case 0x3513: case 0x3514: case 0x3517: case 0x3518:
    case 0x3519: case 0x351B: case 0x351E: case 0x3520: case 0x3522: case 0x3524:
    case 0x3526: case 0x3528: case 0x3529: case 0x352B: case 0x352D: case 0x352E:
    case 0x352F: case 0x3531: case 0x3533: case 0x3534: case 0x3537: case 0x3539:
    case 0x353B: case 0x353C: case 0x353F: case 0x3541: case 0x3543: case 0x3545:
    case 0x3547: case 0x3549: case 0x354B: case 0x354D: case 0x354F: case 0x3551:
    case 0x3553: case 0x3556: case 0x3558: case 0x355A: case 0x355B: case 0x355E:
    case 0x3560: case 0x3561: case 0x3564: case 0x3565: case 0x3566: case 0x3567:
    case 0x3568: case 0x3569: case 0x356A: case 0x356B: case 0x356C: case 0x356D:
    case 0x356E: case 0x356F: case 0x3570: case 0x3571: case 0x3572: case 0x3573:
    case 0x3574: case 0x3575: case 0x3576: case 0x3577: case 0x3578: case 0x3579:
    case 0x357A: case 0x357B:
        if (bank == 0x00) {
            if (!off[0]) return func_34ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x357C: case 0x357E: case 0x3580: case 0x3582: case 0x3584: case 0x3587:
    case 0x3588: case 0x3589: case 0x358A: case 0x358C: case 0x358F: case 0x3590:
    case 0x3591: case 0x3593: case 0x3596: case 0x3597: case 0x3599: case 0x359B:
    case 0x359E: case 0x359F: case 0x35A0: case 0x35A1: case 0x35A2: case 0x35A3:
    case 0x35A6: case 0x35A7: case 0x35AA: case 0x35AC: case 0x35AE: case 0x35B1:
        if (bank == 0x00) {
            if (!off[1]) return dorvex_select_actor_frame_id(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x35B2: case 0x35B3: case 0x35B5: case 0x35B7: case 0x35B8: case 0x35BA:
    case 0x35BD: case 0x35BE: case 0x35BF: case 0x35C1: case 0x35C2: case 0x35C4:
    case 0x35C5: case 0x35C7: case 0x35C8: case 0x35C9: case 0x35CB: case 0x35CC:
    case 0x35CD: case 0x35CF: case 0x35D0: case 0x35D2: case 0x35D3: case 0x35D6:
    case 0x35D7: case 0x35D9: case 0x35DB: case 0x35DE: case 0x35DF: case 0x35E1:
    case 0x35E3: case 0x35E4: case 0x35E6: case 0x35E7: case 0x35EA: case 0x35EB:
    case 0x35EC: case 0x35ED: case 0x35EF: case 0x35F0: case 0x35F1: case 0x35F3:
    case 0x35F5: case 0x35F6: case 0x35F8: case 0x35FA: case 0x35FD: case 0x35FE:
    case 0x35FF:
        if (bank == 0x00) {
            if (!off[2]) return func_35b2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_36(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3600: case 0x3601: case 0x3602: case 0x3603: case 0x3604: case 0x3606:
    case 0x3609: case 0x360A: case 0x360C: case 0x360E: case 0x3610: case 0x3611:
    case 0x3613: case 0x3615:
        if (bank == 0x00) {
            if (!off[2]) return func_35b2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3618: case 0x361A: case 0x361B: case 0x361D: case 0x361F: case 0x3622:
    case 0x3624: case 0x3627: case 0x362A: case 0x362E: case 0x3631: case 0x3633:
    case 0x3635: case 0x3637: case 0x363A: case 0x363B: case 0x363D: case 0x3640:
        if (bank == 0x00) {
            if (!off[89]) return func_3618(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3641: case 0x3642: case 0x3643: case 0x3645: case 0x3646: case 0x3648:
    case 0x364A: case 0x364B: case 0x364D: case 0x364F: case 0x3652: case 0x3653:
    case 0x3655: case 0x3656: case 0x3657: case 0x3658: case 0x3659: case 0x365A:
    case 0x365C: case 0x365D: case 0x365F: case 0x3660: case 0x3661: case 0x3662:
    case 0x3664: case 0x3665: case 0x3666: case 0x3668: case 0x3669: case 0x366B:
    case 0x366E:
        if (bank == 0x00) {
            if (!off[74]) return func_3641(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x366F: case 0x3671: case 0x3672: case 0x3674: case 0x3676: case 0x3679:
    case 0x367C: case 0x367F: case 0x3682: case 0x3685: case 0x3688: case 0x368B:
    case 0x368C: case 0x368E: case 0x3690: case 0x3693: case 0x3696: case 0x3699:
    case 0x369C: case 0x369F: case 0x36A3: case 0x36A5: case 0x36A7: case 0x36AA:
    case 0x36AD: case 0x36B0: case 0x36B3: case 0x36B4: case 0x36B7: case 0x36B9:
    case 0x36BB: case 0x36BE: case 0x36C1: case 0x36C4: case 0x36C7: case 0x36C8:
    case 0x36CB: case 0x36CD: case 0x36CF: case 0x36D2: case 0x36D5: case 0x36D8:
    case 0x36DB: case 0x36DE: case 0x36E1: case 0x36E4: case 0x36E6: case 0x36E8:
    case 0x36E9: case 0x36EA: case 0x36EB: case 0x36ED: case 0x36EE: case 0x36F0:
    case 0x36F3:
        if (bank == 0x00) {
            if (!off[90]) return func_366f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x36F4: case 0x36F7: case 0x36F8: case 0x36F9: case 0x36FA: case 0x36FB:
    case 0x36FC: case 0x36FD: case 0x36FF:
        if (bank == 0x00) {
            if (!off[91]) return func_36f4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_37(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3700: case 0x3701: case 0x3702: case 0x3704: case 0x3705: case 0x3706:
    case 0x3708:
        if (bank == 0x00) {
            if (!off[260]) return func_3700(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x370A: case 0x370C: case 0x370D: case 0x370F: case 0x3711: case 0x3714:
    case 0x3717: case 0x3718: case 0x371A: case 0x371D:
        if (bank == 0x00) {
            if (!off[37]) return func_370a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x371E: case 0x3720: case 0x3721: case 0x3723: case 0x3725: case 0x3728:
    case 0x3729: case 0x372A: case 0x372B: case 0x372C: case 0x372E: case 0x3731:
        if (bank == 0x00) {
            if (!off[21]) return func_371e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3732: case 0x3733: case 0x3735: case 0x3736: case 0x3738: case 0x373A:
    case 0x373D: case 0x373E: case 0x3740: case 0x3741: case 0x3742: case 0x3743:
    case 0x3744: case 0x3746: case 0x3749: case 0x374A: case 0x374B: case 0x374C:
    case 0x374D: case 0x3750: case 0x3751: case 0x3752: case 0x3754: case 0x3755:
    case 0x3757: case 0x3759: case 0x375A: case 0x375C: case 0x375D: case 0x375F:
    case 0x3762: case 0x3763:
        if (bank == 0x00) {
            if (!off[53]) return func_3732(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3775: case 0x3776: case 0x3777: case 0x3778: case 0x377A: case 0x377B:
    case 0x377D: case 0x377F: case 0x3781: case 0x3783: case 0x3785: case 0x3787:
    case 0x378A: case 0x378B: case 0x378D: case 0x378F: case 0x3791: case 0x3792:
    case 0x3794: case 0x3796: case 0x3799: case 0x379A: case 0x379C: case 0x379E:
    case 0x379F: case 0x37A0: case 0x37A1:
        if (bank == 0x00) {
            if (!off[77]) return func_3775(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x37A2: case 0x37A3: case 0x37A5: case 0x37A6: case 0x37A8: case 0x37AA:
    case 0x37AC: case 0x37AF: case 0x37B0: case 0x37B1: case 0x37B2: case 0x37B3:
    case 0x37B5: case 0x37B8: case 0x37B9: case 0x37BA: case 0x37BB: case 0x37BD:
    case 0x37BE: case 0x37BF: case 0x37C0: case 0x37C1: case 0x37C4: case 0x37C5:
    case 0x37C8: case 0x37C9: case 0x37CA: case 0x37CB: case 0x37CD: case 0x37CF:
    case 0x37D0: case 0x37D1:
        if (bank == 0x00) {
            if (!off[78]) return func_37a2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x37D2: case 0x37D4: case 0x37D5: case 0x37D7: case 0x37D8: case 0x37DA:
    case 0x37DB: case 0x37DD: case 0x37DF: case 0x37E2: case 0x37E5: case 0x37E8:
    case 0x37EB: case 0x37EE: case 0x37F1: case 0x37F4: case 0x37F5: case 0x37F7:
    case 0x37F9: case 0x37FC: case 0x37FF:
        if (bank == 0x00) {
            if (!off[92]) return func_37d2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_38(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3802: case 0x3805: case 0x3808: case 0x380B: case 0x380D: case 0x380E:
    case 0x3810: case 0x3811: case 0x3812: case 0x3814: case 0x3816: case 0x3818:
    case 0x381A: case 0x381C: case 0x381E: case 0x3821: case 0x3824: case 0x3827:
    case 0x382A: case 0x382D: case 0x382F: case 0x3831: case 0x3834: case 0x3837:
    case 0x383A: case 0x383D: case 0x3840: case 0x3843: case 0x3845: case 0x3846:
    case 0x3848: case 0x3849: case 0x384A: case 0x384C: case 0x384D: case 0x384F:
    case 0x3851: case 0x3853: case 0x3855: case 0x3858: case 0x385B: case 0x385E:
    case 0x3861: case 0x3864: case 0x3866: case 0x3868: case 0x386A: case 0x386D:
    case 0x3870: case 0x3873: case 0x3876: case 0x3877: case 0x3879: case 0x387B:
    case 0x387C: case 0x387E: case 0x3880: case 0x3881: case 0x3883: case 0x3886:
        if (bank == 0x00) {
            if (!off[92]) return func_37d2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x389A: case 0x389C: case 0x389D: case 0x389F: case 0x38A1: case 0x38A3:
    case 0x38A5: case 0x38A6: case 0x38A8: case 0x38AA: case 0x38AC: case 0x38AF:
    case 0x38B0: case 0x38B2: case 0x38B3: case 0x38B5: case 0x38B7: case 0x38B9:
    case 0x38BB: case 0x38BE: case 0x38C0: case 0x38C2: case 0x38C5: case 0x38C8:
    case 0x38CB: case 0x38CC: case 0x38CE: case 0x38D1:
        if (bank == 0x00) {
            if (!off[110]) return func_389a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x38D2: case 0x38D4: case 0x38D5: case 0x38D7: case 0x38D9: case 0x38DB:
    case 0x38DD: case 0x38DF: case 0x38E1: case 0x38E3: case 0x38E5: case 0x38E7:
    case 0x38E9: case 0x38EB: case 0x38EE: case 0x38F0: case 0x38F3: case 0x38F6:
    case 0x38F7: case 0x38F9: case 0x38FC:
        if (bank == 0x00) {
            if (!off[111]) return func_38d2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x38FD: case 0x38FE:
        if (bank == 0x00) {
            if (!off[105]) return func_38fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_39(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3901: case 0x3904: case 0x3907: case 0x3908: case 0x390B:
        if (bank == 0x00) {
            if (!off[105]) return func_38fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3910: case 0x3912: case 0x3913: case 0x3914: case 0x3915: case 0x3916:
    case 0x3917: case 0x3918: case 0x3919: case 0x391A: case 0x391C: case 0x391E:
    case 0x3921: case 0x3922: case 0x3923: case 0x3926: case 0x3929: case 0x392A:
    case 0x392C: case 0x392F:
        if (bank == 0x00) {
            if (!off[118]) return func_3910(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3930: case 0x3932: case 0x3933: case 0x3934: case 0x3937: case 0x3938:
    case 0x3939: case 0x393A: case 0x393B: case 0x393D: case 0x393E: case 0x393F:
    case 0x3940: case 0x3941: case 0x3942: case 0x3943: case 0x3944: case 0x3946:
    case 0x3948: case 0x394B: case 0x394C: case 0x394D: case 0x3950: case 0x3953:
    case 0x3954: case 0x3956: case 0x3959:
        if (bank == 0x00) {
            if (!off[119]) return func_3930(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x395A: case 0x395C: case 0x395D: case 0x395F: case 0x3961: case 0x3964:
    case 0x3967: case 0x396A: case 0x396D: case 0x396F: case 0x3971: case 0x3974:
    case 0x3977: case 0x397A: case 0x397B: case 0x397D: case 0x3980:
        if (bank == 0x00) {
            if (!off[93]) return func_395a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3981: case 0x3983: case 0x3984: case 0x3986: case 0x3988: case 0x398B:
    case 0x398E: case 0x3991: case 0x3994: case 0x3997: case 0x3999: case 0x399B:
    case 0x399E: case 0x39A1: case 0x39A4: case 0x39A7: case 0x39A9: case 0x39AB:
    case 0x39AE: case 0x39B1: case 0x39B4: case 0x39B7: case 0x39B9: case 0x39BB:
    case 0x39BE: case 0x39C1: case 0x39C4: case 0x39C5: case 0x39C7: case 0x39CA:
        if (bank == 0x00) {
            if (!off[94]) return func_3981(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x39CD: case 0x39CF: case 0x39D0: case 0x39D2: case 0x39D4: case 0x39D7:
    case 0x39D9: case 0x39DB: case 0x39DD: case 0x39DF: case 0x39E1: case 0x39E3:
    case 0x39E5: case 0x39E7: case 0x39E8: case 0x39EA: case 0x39EC: case 0x39EE:
    case 0x39F0: case 0x39F2: case 0x39F4: case 0x39F6: case 0x39F9: case 0x39FC:
    case 0x39FF:
        if (bank == 0x00) {
            if (!off[112]) return func_39cd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3A00: case 0x3A02: case 0x3A05:
        if (bank == 0x00) {
            if (!off[112]) return func_39cd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3A06: case 0x3A08: case 0x3A09: case 0x3A0B: case 0x3A0D: case 0x3A10:
    case 0x3A13: case 0x3A16: case 0x3A19: case 0x3A1B: case 0x3A1D: case 0x3A20:
    case 0x3A23: case 0x3A26: case 0x3A29: case 0x3A2C: case 0x3A2E: case 0x3A30:
    case 0x3A33: case 0x3A36: case 0x3A39: case 0x3A3C: case 0x3A3F: case 0x3A40:
    case 0x3A42: case 0x3A45:
        if (bank == 0x00) {
            if (!off[95]) return func_3a06(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3A46: case 0x3A48: case 0x3A49: case 0x3A4B: case 0x3A4D: case 0x3A50:
    case 0x3A53: case 0x3A56: case 0x3A59: case 0x3A5C: case 0x3A5E: case 0x3A60:
    case 0x3A63: case 0x3A66: case 0x3A69: case 0x3A6C: case 0x3A6E: case 0x3A70:
    case 0x3A73: case 0x3A76: case 0x3A79: case 0x3A7C: case 0x3A7F: case 0x3A81:
    case 0x3A83: case 0x3A86: case 0x3A89: case 0x3A8C: case 0x3A8F: case 0x3A92:
    case 0x3A94: case 0x3A96: case 0x3A99: case 0x3A9C: case 0x3A9F: case 0x3AA0:
    case 0x3AA2: case 0x3AA5:
        if (bank == 0x00) {
            if (!off[96]) return func_3a46(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3AA6: case 0x3AA9: case 0x3AAC: case 0x3AAF: case 0x3AB2: case 0x3AB5:
    case 0x3AB8: case 0x3AB9: case 0x3ABC: case 0x3ABF: case 0x3AC0:
        if (bank == 0x00) {
            if (!off[97]) return func_3aa6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3AC1: case 0x3AC3: case 0x3AC4: case 0x3AC6: case 0x3AC8: case 0x3ACB:
    case 0x3ACE: case 0x3AD1: case 0x3AD4: case 0x3AD7: case 0x3ADA: case 0x3ADD:
    case 0x3ADE: case 0x3ADF: case 0x3AE1: case 0x3AE4:
        if (bank == 0x00) {
            if (!off[258]) return func_3ac1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3AF6: case 0x3AF8: case 0x3AF9: case 0x3AFB: case 0x3AFD:
        if (bank == 0x00) {
            if (!off[98]) return func_3af6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3b(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3B00: case 0x3B02: case 0x3B03: case 0x3B05: case 0x3B06: case 0x3B09:
    case 0x3B0C: case 0x3B0E: case 0x3B0F: case 0x3B11: case 0x3B12: case 0x3B14:
    case 0x3B16: case 0x3B19: case 0x3B1B: case 0x3B1E: case 0x3B20: case 0x3B22:
    case 0x3B25: case 0x3B27: case 0x3B28: case 0x3B2A: case 0x3B2B: case 0x3B2E:
    case 0x3B31: case 0x3B34: case 0x3B37: case 0x3B39: case 0x3B3B: case 0x3B3E:
    case 0x3B40: case 0x3B41: case 0x3B43: case 0x3B44: case 0x3B47: case 0x3B4A:
    case 0x3B4D: case 0x3B4F: case 0x3B50: case 0x3B52: case 0x3B54: case 0x3B56:
    case 0x3B58: case 0x3B5B: case 0x3B5E: case 0x3B5F: case 0x3B61: case 0x3B63:
    case 0x3B64: case 0x3B66: case 0x3B69:
        if (bank == 0x00) {
            if (!off[98]) return func_3af6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3B7D: case 0x3B80: case 0x3B83: case 0x3B85: case 0x3B86: case 0x3B88:
    case 0x3B89: case 0x3B8A: case 0x3B8B: case 0x3B8C: case 0x3B8E: case 0x3B8F:
    case 0x3B90: case 0x3B92: case 0x3B93: case 0x3B95: case 0x3B96: case 0x3B97:
    case 0x3B99:
        if (bank == 0x00) {
            if (!off[75]) return func_3b7d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3B9A: case 0x3B9C: case 0x3B9D: case 0x3B9F: case 0x3BA1: case 0x3BA4:
    case 0x3BA7: case 0x3BAA: case 0x3BAD: case 0x3BB0: case 0x3BB3: case 0x3BB6:
    case 0x3BB7: case 0x3BB9: case 0x3BBA: case 0x3BBB: case 0x3BBC: case 0x3BBD:
    case 0x3BBE: case 0x3BBF: case 0x3BC0: case 0x3BC2: case 0x3BC3: case 0x3BC5:
    case 0x3BC8:
        if (bank == 0x00) {
            if (!off[99]) return func_3b9a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3BC9: case 0x3BCB: case 0x3BCC: case 0x3BCE: case 0x3BD0: case 0x3BD3:
    case 0x3BD6: case 0x3BD8: case 0x3BDB: case 0x3BDE: case 0x3BDF: case 0x3BE2:
    case 0x3BE5: case 0x3BE7: case 0x3BE9: case 0x3BEB: case 0x3BEE: case 0x3BEF:
    case 0x3BF1: case 0x3BF4:
        if (bank == 0x00) {
            if (!off[123]) return func_3bc9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3BF6: case 0x3BF8: case 0x3BFA: case 0x3BFC: case 0x3BFE: case 0x3BFF:
        if (bank == 0x00) {
            if (!off[11]) return func_3bf6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3C01: case 0x3C03: case 0x3C05: case 0x3C06: case 0x3C09: case 0x3C0B:
    case 0x3C0E: case 0x3C11: case 0x3C12: case 0x3C15: case 0x3C17: case 0x3C1A:
    case 0x3C1D: case 0x3C1E: case 0x3C20: case 0x3C21: case 0x3C23: case 0x3C24:
    case 0x3C27: case 0x3C29: case 0x3C2B: case 0x3C2D: case 0x3C30: case 0x3C32:
    case 0x3C34: case 0x3C36: case 0x3C38: case 0x3C3A: case 0x3C3C:
        if (bank == 0x00) {
            if (!off[11]) return func_3bf6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3C5F: case 0x3C62: case 0x3C63: case 0x3C65: case 0x3C68: case 0x3C6A:
    case 0x3C6D: case 0x3C6E: case 0x3C71: case 0x3C73: case 0x3C76: case 0x3C77:
    case 0x3C78: case 0x3C7A: case 0x3C7B: case 0x3C7D: case 0x3C7F: case 0x3C81:
    case 0x3C83: case 0x3C85: case 0x3C88: case 0x3C89: case 0x3C8B: case 0x3C8D:
    case 0x3C8F: case 0x3C91: case 0x3C94: case 0x3C96: case 0x3C97: case 0x3C99:
    case 0x3C9A: case 0x3C9B: case 0x3C9D: case 0x3C9F: case 0x3CA0: case 0x3CA2:
    case 0x3CA5: case 0x3CA7: case 0x3CA8: case 0x3CAA: case 0x3CAB: case 0x3CAC:
    case 0x3CAD: case 0x3CAE: case 0x3CAF: case 0x3CB1: case 0x3CB2: case 0x3CB4:
    case 0x3CB5: case 0x3CB7: case 0x3CB8: case 0x3CBA: case 0x3CBB: case 0x3CBD:
    case 0x3CBE: case 0x3CC0: case 0x3CC1: case 0x3CC3: case 0x3CC4: case 0x3CC6:
    case 0x3CC7: case 0x3CC9: case 0x3CCA: case 0x3CCC: case 0x3CCD: case 0x3CCF:
    case 0x3CD0: case 0x3CD2: case 0x3CD5: case 0x3CD6: case 0x3CD7: case 0x3CD9:
    case 0x3CDA: case 0x3CDB: case 0x3CDD: case 0x3CDE: case 0x3CE0: case 0x3CE2:
    case 0x3CE3: case 0x3CE5: case 0x3CE6: case 0x3CE8: case 0x3CE9: case 0x3CEB:
    case 0x3CEE: case 0x3CF1: case 0x3CF3: case 0x3CF5: case 0x3CF8: case 0x3CFB:
    case 0x3CFE:
        if (bank == 0x00) {
            if (!off[12]) return func_3c5f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3D00: case 0x3D02: case 0x3D04: case 0x3D06: case 0x3D08: case 0x3D0A:
    case 0x3D0D: case 0x3D0E: case 0x3D10: case 0x3D13: case 0x3D14: case 0x3D17:
    case 0x3D18: case 0x3D1B: case 0x3D1E: case 0x3D21: case 0x3D22: case 0x3D25:
    case 0x3D26: case 0x3D29: case 0x3D2C: case 0x3D2D: case 0x3D30: case 0x3D31:
    case 0x3D34: case 0x3D35: case 0x3D38: case 0x3D3B: case 0x3D3E: case 0x3D40:
    case 0x3D42: case 0x3D43: case 0x3D46: case 0x3D47: case 0x3D48: case 0x3D4B:
    case 0x3D4C: case 0x3D4E: case 0x3D51: case 0x3D52: case 0x3D55: case 0x3D58:
    case 0x3D5B: case 0x3D5E: case 0x3D60: case 0x3D62: case 0x3D64: case 0x3D66:
    case 0x3D68: case 0x3D6B: case 0x3D6D: case 0x3D6F: case 0x3D70: case 0x3D72:
    case 0x3D74: case 0x3D76: case 0x3D78: case 0x3D7B: case 0x3D7E: case 0x3D7F:
    case 0x3D81: case 0x3D83: case 0x3D85: case 0x3D88:
        if (bank == 0x00) {
            if (!off[12]) return func_3c5f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3D89: case 0x3D8B: case 0x3D8C: case 0x3D8D: case 0x3D8F: case 0x3D90:
    case 0x3D92: case 0x3D93: case 0x3D95: case 0x3D96: case 0x3D98: case 0x3D99:
    case 0x3D9B: case 0x3D9C: case 0x3D9E: case 0x3DA0: case 0x3DA2: case 0x3DA4:
    case 0x3DA5: case 0x3DA7: case 0x3DA9: case 0x3DAB: case 0x3DAD: case 0x3DAE:
    case 0x3DB0: case 0x3DB2: case 0x3DB4: case 0x3DB7: case 0x3DB9: case 0x3DBA:
    case 0x3DBB: case 0x3DBD: case 0x3DBF: case 0x3DC1: case 0x3DC3: case 0x3DC4:
    case 0x3DC6: case 0x3DC8: case 0x3DCA: case 0x3DCC: case 0x3DCE: case 0x3DD0:
    case 0x3DD2: case 0x3DD4: case 0x3DD5: case 0x3DD7: case 0x3DD9: case 0x3DDA:
    case 0x3DDB: case 0x3DDC: case 0x3DDD: case 0x3DDE: case 0x3DE0: case 0x3DE1:
    case 0x3DE3: case 0x3DE5: case 0x3DE7: case 0x3DE8: case 0x3DEA: case 0x3DEC:
    case 0x3DED: case 0x3DEF: case 0x3DF1: case 0x3DF3: case 0x3DF4: case 0x3DF6:
    case 0x3DF7: case 0x3DF9: case 0x3DFA: case 0x3DFC: case 0x3DFD: case 0x3DFF:
        if (bank == 0x00) {
            if (!off[13]) return func_3d89(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3e(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3E01: case 0x3E04:
        if (bank == 0x00) {
            if (!off[13]) return func_3d89(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3E05: case 0x3E06: case 0x3E09: case 0x3E0B: case 0x3E0D: case 0x3E0E:
    case 0x3E0F: case 0x3E11: case 0x3E12: case 0x3E15: case 0x3E16: case 0x3E18:
    case 0x3E19: case 0x3E1B: case 0x3E1D: case 0x3E20:
        if (bank == 0x00) {
            if (!off[259]) return func_3e05(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3E25: case 0x3E26: case 0x3E27: case 0x3E28: case 0x3E29: case 0x3E2A:
    case 0x3E2B: case 0x3E2C: case 0x3E2D: case 0x3E2E: case 0x3E2F: case 0x3E30:
    case 0x3E31: case 0x3E32: case 0x3E33: case 0x3E34: case 0x3E35: case 0x3E36:
    case 0x3E37: case 0x3E38: case 0x3E39: case 0x3E3A: case 0x3E3B: case 0x3E3D:
        if (bank == 0x00) {
            if (!off[261]) return func_3e25(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3E3E: case 0x3E40: case 0x3E41: case 0x3E43: case 0x3E45: case 0x3E48:
    case 0x3E4B: case 0x3E4E: case 0x3E51: case 0x3E54: case 0x3E57: case 0x3E5A:
    case 0x3E5B: case 0x3E5E: case 0x3E61: case 0x3E62: case 0x3E64: case 0x3E66:
    case 0x3E69: case 0x3E6C: case 0x3E6F: case 0x3E72: case 0x3E75: case 0x3E77:
    case 0x3E79: case 0x3E7C: case 0x3E7F: case 0x3E82: case 0x3E85: case 0x3E88:
    case 0x3E89: case 0x3E8B: case 0x3E8E:
        if (bank == 0x00) {
            if (!off[100]) return func_3e3e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3E8F: case 0x3E91: case 0x3E92: case 0x3E95: case 0x3E97: case 0x3E99:
    case 0x3E9C: case 0x3E9F: case 0x3EA2: case 0x3EA5: case 0x3EA7: case 0x3EA9:
    case 0x3EAC: case 0x3EAF: case 0x3EB2: case 0x3EB5: case 0x3EB7: case 0x3EB9:
    case 0x3EBC: case 0x3EBF: case 0x3EC2: case 0x3EC5: case 0x3EC7: case 0x3EC9:
    case 0x3ECC: case 0x3ECF: case 0x3ED0: case 0x3ED2: case 0x3ED5:
        if (bank == 0x00) {
            if (!off[101]) return func_3e8f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3ED6: case 0x3ED8: case 0x3ED9: case 0x3EDB: case 0x3EDD: case 0x3EE0:
    case 0x3EE3: case 0x3EE6: case 0x3EE8: case 0x3EEA: case 0x3EEC: case 0x3EEF:
    case 0x3EF0: case 0x3EF2: case 0x3EF5:
        if (bank == 0x00) {
            if (!off[124]) return func_3ed6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3EF6: case 0x3EF8: case 0x3EF9: case 0x3EFB: case 0x3EFE:
        if (bank == 0x00) {
            if (!off[125]) return func_3ef6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3f(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3F00: case 0x3F02: case 0x3F05: case 0x3F08: case 0x3F0B: case 0x3F0D:
    case 0x3F0F: case 0x3F12: case 0x3F15: case 0x3F18: case 0x3F1B: case 0x3F1E:
    case 0x3F20: case 0x3F22: case 0x3F25: case 0x3F28: case 0x3F2B: case 0x3F2E:
    case 0x3F31: case 0x3F35: case 0x3F37: case 0x3F39: case 0x3F3C: case 0x3F3F:
    case 0x3F40: case 0x3F41: case 0x3F43: case 0x3F46: case 0x3F47: case 0x3F48:
    case 0x3F49: case 0x3F4A: case 0x3F4D: case 0x3F4F: case 0x3F51: case 0x3F53:
    case 0x3F56: case 0x3F59: case 0x3F5B: case 0x3F5E: case 0x3F61: case 0x3F63:
    case 0x3F66: case 0x3F68: case 0x3F6A: case 0x3F6D: case 0x3F70: case 0x3F71:
    case 0x3F73: case 0x3F76:
        if (bank == 0x00) {
            if (!off[125]) return func_3ef6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3F7E: case 0x3F80: case 0x3F81: case 0x3F83: case 0x3F85: case 0x3F88:
    case 0x3F8B: case 0x3F8C: case 0x3F8E: case 0x3F91:
        if (bank == 0x00) {
            if (!off[38]) return func_3f7e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3F92: case 0x3F93: case 0x3F94: case 0x3F95: case 0x3F98: case 0x3F9A:
    case 0x3F9D: case 0x3F9E: case 0x3FA0: case 0x3FA1: case 0x3FA2: case 0x3FA4:
    case 0x3FA5: case 0x3FA6: case 0x3FA7: case 0x3FAA: case 0x3FAB: case 0x3FAC:
        if (bank == 0x00) {
            if (!off[102]) return func_3f92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3FAD: case 0x3FB0: case 0x3FB1: case 0x3FB3: case 0x3FB6: case 0x3FB8:
    case 0x3FBB: case 0x3FBC: case 0x3FBE: case 0x3FC1: case 0x3FC4: case 0x3FC5:
    case 0x3FC7: case 0x3FCA: case 0x3FCB: case 0x3FCD: case 0x3FD0: case 0x3FD2:
    case 0x3FD4: case 0x3FD5: case 0x3FD8: case 0x3FD9: case 0x3FDC: case 0x3FDD:
    case 0x3FE0: case 0x3FE1: case 0x3FE4: case 0x3FE5: case 0x3FE8:
        if (bank == 0x00) {
            if (!off[103]) return func_3fad(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3FE9: case 0x3FEB: case 0x3FEE: case 0x3FF0: case 0x3FF3: case 0x3FF6:
    case 0x3FF8: case 0x3FFB:
        if (bank == 0x00) {
            if (!off[104]) return func_3fe9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_40(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4000: case 0x4003: case 0x4005: case 0x4008: case 0x400B: case 0x400E:
    case 0x4010: case 0x4012: case 0x4015: case 0x4018: case 0x401B: case 0x401D:
    case 0x401F: case 0x4022: case 0x4025: case 0x4027: case 0x402A: case 0x402D:
    case 0x4030: case 0x4031: case 0x4034: case 0x4037: case 0x4039: case 0x403C:
    case 0x403E: case 0x4041: case 0x4044: case 0x4047: case 0x404D: case 0x4050:
    case 0x4055: case 0x4057: case 0x4058: case 0x405A: case 0x405E: case 0x405F:
    case 0x4061: case 0x4068: case 0x406D: case 0x4070: case 0x4072: case 0x4076:
    case 0x4079: case 0x407C: case 0x407E: case 0x4083: case 0x4085: case 0x4087:
    case 0x4090: case 0x4093: case 0x4096: case 0x4097: case 0x409A: case 0x409E:
    case 0x40A6: case 0x40A9:
        if (bank == 0x02) {
            if (!off[346]) return func_02_4000(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x404A:
        switch (bank) {
        case 0x02:
            if (!off[346]) return func_02_4000(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[618]) return func_0f_404a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4053:
        switch (bank) {
        case 0x02:
            if (!off[346]) return func_02_4000(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[625]) return func_0f_4053(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4056:
        if (bank == 0x0F) {
            if (!off[594]) return func_0f_4056(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4059:
        if (bank == 0x0F) {
            if (!off[626]) return func_0f_4059(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x405C:
        switch (bank) {
        case 0x02:
            if (!off[346]) return func_02_4000(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[583]) return func_0f_405c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4062:
        if (bank == 0x0F) {
            if (!off[591]) return func_0f_4062(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x406B:
        switch (bank) {
        case 0x02:
            if (!off[346]) return func_02_4000(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[595]) return func_0f_406b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4071:
        if (bank == 0x0F) {
            if (!off[596]) return func_0f_4071(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4074:
        switch (bank) {
        case 0x02:
            if (!off[346]) return func_02_4000(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[597]) return func_0f_4074(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4080:
        switch (bank) {
        case 0x02:
            if (!off[346]) return func_02_4000(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[598]) return func_0f_4080(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4089:
        switch (bank) {
        case 0x02:
            if (!off[346]) return func_02_4000(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[599]) return func_0f_4089(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4098:
        if (bank == 0x0F) {
            if (!off[600]) return func_0f_4098(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x409B: case 0x40A0: case 0x40A3:
        switch (bank) {
        case 0x02:
            if (!off[346]) return func_02_4000(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[592]) return func_0f_409b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x409C: case 0x409F: case 0x40A5: case 0x40A8: case 0x40AB:
        if (bank == 0x0F) {
            if (!off[592]) return func_0f_409b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x40AA: case 0x40AC: case 0x40AE: case 0x40B3: case 0x40B6: case 0x40BA:
    case 0x40BB:
        if (bank == 0x02) {
            if (!off[347]) return func_02_40aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x40AD: case 0x40AF:
        switch (bank) {
        case 0x02:
            if (!off[347]) return func_02_40aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[592]) return func_0f_409b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x40B0: case 0x40B2: case 0x40B5: case 0x40B7: case 0x40B9: case 0x40BD:
        switch (bank) {
        case 0x02:
            if (!off[347]) return func_02_40aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[627]) return func_0f_40b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x40BC: case 0x40BF: case 0x40C3: case 0x40C5: case 0x40CB: case 0x40CD:
        if (bank == 0x0F) {
            if (!off[627]) return func_0f_40b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x40BE: case 0x40C4: case 0x40C6: case 0x40CC: case 0x40D0: case 0x40D3:
    case 0x40EE: case 0x40F1: case 0x40F8: case 0x40FA:
        if (bank == 0x02) {
            if (!off[342]) return func_02_40be(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x40C1: case 0x40C7: case 0x40C9: case 0x40CF:
        switch (bank) {
        case 0x02:
            if (!off[342]) return func_02_40be(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[627]) return func_0f_40b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x40D2: case 0x40D4: case 0x40D5: case 0x40D7: case 0x40D8: case 0x40DA:
    case 0x40DE: case 0x40E1: case 0x40E2: case 0x40E4: case 0x40E5: case 0x40E6:
    case 0x40E7: case 0x40E8: case 0x40E9: case 0x40EA: case 0x40ED:
        if (bank == 0x0F) {
            if (!off[593]) return func_0f_40d2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x40D6: case 0x40D9: case 0x40DC: case 0x40E0: case 0x40E3: case 0x40EB:
    case 0x40EF:
        switch (bank) {
        case 0x02:
            if (!off[342]) return func_02_40be(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[593]) return func_0f_40d2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x40F0: case 0x40F3: case 0x40F9: case 0x40FC:
        if (bank == 0x0F) {
            if (!off[619]) return func_0f_40f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x40F4: case 0x40F7: case 0x40FD:
        switch (bank) {
        case 0x02:
            if (!off[342]) return func_02_40be(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[619]) return func_0f_40f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_41(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4100: case 0x4101: case 0x4104: case 0x4108: case 0x410F: case 0x4113:
    case 0x4115: case 0x4118: case 0x411B: case 0x411E: case 0x4121: case 0x4126:
    case 0x4128: case 0x412B: case 0x412E: case 0x4131: case 0x4132: case 0x4136:
    case 0x413B:
        switch (bank) {
        case 0x02:
            if (!off[342]) return func_02_40be(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[619]) return func_0f_40f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4103: case 0x4106: case 0x4109: case 0x410C: case 0x4112: case 0x4124:
    case 0x412C: case 0x4135: case 0x4138:
        if (bank == 0x02) {
            if (!off[342]) return func_02_40be(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4105: case 0x410B: case 0x410E: case 0x4110: case 0x4111: case 0x4114:
    case 0x4117: case 0x4119: case 0x411A: case 0x411C: case 0x411F: case 0x4122:
    case 0x4123: case 0x4125: case 0x412D: case 0x412F: case 0x4133: case 0x4134:
    case 0x4137: case 0x4139: case 0x413F: case 0x4141: case 0x4143: case 0x4144:
    case 0x4149: case 0x414A: case 0x414C: case 0x414F: case 0x4151: case 0x4153:
    case 0x4155: case 0x4156: case 0x415B: case 0x415D: case 0x415F: case 0x4162:
    case 0x4164: case 0x4167: case 0x416B: case 0x416D: case 0x4170: case 0x4171:
        if (bank == 0x0F) {
            if (!off[619]) return func_0f_40f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x413C: case 0x4142: case 0x4150:
        if (bank == 0x02) {
            if (!off[343]) return func_02_413c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x413E: case 0x4140: case 0x4145: case 0x4147: case 0x4148: case 0x414B:
    case 0x414E: case 0x4152:
        switch (bank) {
        case 0x02:
            if (!off[343]) return func_02_413c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[619]) return func_0f_40f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4158: case 0x415E: case 0x4161: case 0x4163: case 0x4166: case 0x4169:
    case 0x4173:
        switch (bank) {
        case 0x02:
            if (!off[344]) return func_02_4158(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[619]) return func_0f_40f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x415A: case 0x415C: case 0x4160: case 0x4168: case 0x416C: case 0x416E:
    case 0x416F: case 0x4172: case 0x4174: case 0x4176: case 0x417F: case 0x4184:
    case 0x4186: case 0x4189:
        if (bank == 0x02) {
            if (!off[344]) return func_02_4158(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4175: case 0x4177: case 0x4179: case 0x417C: case 0x417D: case 0x4180:
    case 0x4182: case 0x4183: case 0x4187: case 0x418A: case 0x418B: case 0x418E:
        switch (bank) {
        case 0x02:
            if (!off[344]) return func_02_4158(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[620]) return func_0f_4175(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4178: case 0x417A: case 0x417E: case 0x4181: case 0x4185: case 0x4188:
    case 0x418D: case 0x4190: case 0x4192: case 0x4196: case 0x419A:
        if (bank == 0x0F) {
            if (!off[620]) return func_0f_4175(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x418F: case 0x4195: case 0x419B: case 0x419F: case 0x41A2: case 0x41AD:
    case 0x41B1:
        if (bank == 0x02) {
            if (!off[345]) return func_02_418f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4191: case 0x4193: case 0x4197: case 0x4199:
        switch (bank) {
        case 0x02:
            if (!off[345]) return func_02_418f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[620]) return func_0f_4175(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x419D: case 0x41A1: case 0x41A4: case 0x41A6: case 0x41AB: case 0x41B5:
        switch (bank) {
        case 0x02:
            if (!off[345]) return func_02_418f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[621]) return func_0f_419d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x41A0: case 0x41A5: case 0x41A7:
        if (bank == 0x0F) {
            if (!off[621]) return func_0f_419d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x41A8:
        switch (bank) {
        case 0x01:
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[345]) return func_02_418f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x41A9: case 0x41AC: case 0x41AF: case 0x41B2: case 0x41B8: case 0x41B9:
    case 0x41BD: case 0x41C2: case 0x41C4: case 0x41CA: case 0x41CD: case 0x41D1:
    case 0x41D2: case 0x41D4: case 0x41D5: case 0x41D8: case 0x41DA: case 0x41DB:
    case 0x41DF: case 0x41E1: case 0x41E3: case 0x41E4: case 0x41E7: case 0x41E9:
    case 0x41EE: case 0x41F2: case 0x41F3:
        if (bank == 0x01) {
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x41AA: case 0x41B0: case 0x41B4: case 0x41B6: case 0x41BC: case 0x41C0:
    case 0x41C5: case 0x41C8:
        switch (bank) {
        case 0x01:
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[621]) return func_0f_419d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x41AE: case 0x41B3: case 0x41B7: case 0x41BA:
        switch (bank) {
        case 0x01:
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[345]) return func_02_418f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[621]) return func_0f_419d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x41BB: case 0x41BF: case 0x41C1: case 0x41C3:
        switch (bank) {
        case 0x01:
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[339]) return func_02_41bb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[621]) return func_0f_419d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x41BE: case 0x41C6: case 0x41C7: case 0x41C9: case 0x41CC: case 0x41CF:
    case 0x41D7: case 0x41D9: case 0x41DD: case 0x41E0: case 0x41E5: case 0x41F5:
        switch (bank) {
        case 0x01:
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[339]) return func_02_41bb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x41CB: case 0x41D0: case 0x41D3: case 0x41D6:
        switch (bank) {
        case 0x01:
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[339]) return func_02_41bb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[622]) return func_0f_41cb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x41CE:
        switch (bank) {
        case 0x01:
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[622]) return func_0f_41cb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x41DC: case 0x41E2: case 0x41F9:
        if (bank == 0x02) {
            if (!off[339]) return func_02_41bb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x41E8: case 0x41EA: case 0x41ED: case 0x41F0: case 0x41F1: case 0x41F4:
    case 0x41F8:
        switch (bank) {
        case 0x01:
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[339]) return func_02_41bb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x41EB: case 0x41EC: case 0x41EF: case 0x41F6: case 0x41F7:
        switch (bank) {
        case 0x01:
            if (!off[264]) return func_01_41a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x41FB: case 0x41FE: case 0x41FF:
        switch (bank) {
        case 0x02:
            if (!off[339]) return func_02_41bb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x41FD:
        if (bank == 0x0F) {
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_42(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4200: case 0x4202: case 0x4208: case 0x420C: case 0x420F: case 0x4212:
    case 0x4214: case 0x4217: case 0x421A: case 0x4221:
        if (bank == 0x0F) {
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4201:
        if (bank == 0x02) {
            if (!off[339]) return func_02_41bb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4203: case 0x4206:
        switch (bank) {
        case 0x02:
            if (!off[339]) return func_02_41bb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4207: case 0x4209: case 0x4213:
        if (bank == 0x02) {
            if (!off[340]) return func_02_4207(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x420A: case 0x420D: case 0x4210: case 0x4211: case 0x4215:
        switch (bank) {
        case 0x02:
            if (!off[340]) return func_02_4207(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4216: case 0x4219: case 0x421B: case 0x421D: case 0x421F: case 0x4220:
    case 0x4223: case 0x4225: case 0x4227: case 0x4231: case 0x4252: case 0x427D:
    case 0x427F: case 0x4283: case 0x4287:
        switch (bank) {
        case 0x02:
            if (!off[341]) return func_02_4216(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x421C: case 0x4224: case 0x4229: case 0x422D: case 0x4254: case 0x4258:
    case 0x425C: case 0x429B: case 0x429D: case 0x429F: case 0x42A6: case 0x42AC:
    case 0x42AD: case 0x42B0: case 0x42B5: case 0x42B8: case 0x42BA: case 0x42BC:
    case 0x42C4:
        if (bank == 0x02) {
            if (!off[341]) return func_02_4216(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4228: case 0x422B: case 0x422C: case 0x422E: case 0x422F: case 0x4230:
    case 0x4232: case 0x4234: case 0x4235: case 0x4237: case 0x4238: case 0x423A:
    case 0x423C: case 0x423D: case 0x423E: case 0x423F: case 0x4241: case 0x4242:
    case 0x4244: case 0x4245: case 0x4246: case 0x4247: case 0x4248: case 0x424B:
    case 0x424E: case 0x4250: case 0x4253: case 0x4255: case 0x4256: case 0x4257:
    case 0x4259: case 0x425A: case 0x425B: case 0x425D: case 0x425F: case 0x4261:
    case 0x4263: case 0x4264: case 0x4266: case 0x4268: case 0x4269: case 0x426B:
    case 0x426D: case 0x426E: case 0x4270: case 0x4273: case 0x4276: case 0x4278:
    case 0x427A: case 0x427B: case 0x427C: case 0x427E: case 0x4280: case 0x4281:
    case 0x4284: case 0x4286:
        switch (bank) {
        case 0x01:
            if (!off[265]) return func_01_4228(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[341]) return func_02_4216(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x422A: case 0x426C: case 0x426F: case 0x4271: case 0x4275: case 0x4279:
        switch (bank) {
        case 0x01:
            if (!off[265]) return func_01_4228(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[511]) return func_0f_41e8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4233: case 0x4236: case 0x4239: case 0x423B: case 0x4240: case 0x4243:
    case 0x4249: case 0x424A: case 0x424C: case 0x424D: case 0x424F: case 0x4251:
    case 0x425E: case 0x4260: case 0x4262: case 0x4265: case 0x4267: case 0x4272:
    case 0x4274: case 0x4277: case 0x4282: case 0x4285: case 0x4288: case 0x428A:
    case 0x428B: case 0x428E: case 0x428F: case 0x4293: case 0x4295: case 0x4296:
    case 0x4299:
        switch (bank) {
        case 0x01:
            if (!off[265]) return func_01_4228(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[341]) return func_02_4216(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x426A:
        if (bank == 0x01) {
            if (!off[265]) return func_01_4228(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4289: case 0x428C: case 0x428D: case 0x4290: case 0x4291: case 0x4292:
    case 0x4294:
        switch (bank) {
        case 0x01:
            if (!off[265]) return func_01_4228(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[341]) return func_02_4216(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[537]) return func_0f_4289(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4297: case 0x4298:
        switch (bank) {
        case 0x01:
            if (!off[265]) return func_01_4228(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[341]) return func_02_4216(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[538]) return func_0f_4297(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x429A: case 0x429C: case 0x429E: case 0x42A0: case 0x42A1: case 0x42A2:
    case 0x42A3: case 0x42A4: case 0x42A5: case 0x42A7: case 0x42A8: case 0x42A9:
    case 0x42AA: case 0x42AB: case 0x42AE: case 0x42AF: case 0x42B1: case 0x42B2:
    case 0x42B3: case 0x42B4: case 0x42B6: case 0x42B7: case 0x42BB: case 0x42BE:
    case 0x42BF: case 0x42C0: case 0x42C3: case 0x42C6:
        switch (bank) {
        case 0x02:
            if (!off[341]) return func_02_4216(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[538]) return func_0f_4297(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x42B9: case 0x42BD: case 0x42C2: case 0x42C5: case 0x42C8: case 0x42C9:
    case 0x42CC: case 0x42D2: case 0x42D8: case 0x42E0: case 0x42E1: case 0x42E4:
    case 0x42E8: case 0x42EC: case 0x42F1: case 0x42F3: case 0x42F5: case 0x42F6:
    case 0x42F9: case 0x42FB: case 0x42FD: case 0x42FF:
        if (bank == 0x0F) {
            if (!off[538]) return func_0f_4297(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x42C7: case 0x42CA: case 0x42D3: case 0x42D7: case 0x42D9: case 0x42DB:
    case 0x42DE: case 0x42E3: case 0x42F4: case 0x42FC:
        if (bank == 0x02) {
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x42CB: case 0x42CE: case 0x42CF: case 0x42D0: case 0x42D4: case 0x42D6:
    case 0x42DA: case 0x42DC: case 0x42DD: case 0x42DF: case 0x42E2: case 0x42E6:
    case 0x42E9: case 0x42EA: case 0x42ED: case 0x42EE: case 0x42F0: case 0x42F2:
    case 0x42F7: case 0x42FA: case 0x42FE:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[538]) return func_0f_4297(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_43(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4300: case 0x4303: case 0x4306: case 0x4308: case 0x430D: case 0x431F:
    case 0x4320: case 0x4322: case 0x4324: case 0x4326: case 0x432C: case 0x432E:
    case 0x4330: case 0x4332: case 0x4334: case 0x4335: case 0x4337: case 0x433B:
    case 0x4343: case 0x4346: case 0x4347: case 0x434D: case 0x4351: case 0x4365:
    case 0x4369: case 0x436F: case 0x4373: case 0x4376: case 0x4378: case 0x437A:
    case 0x437E: case 0x4383: case 0x4391: case 0x4397: case 0x43A1: case 0x43A9:
    case 0x43B3: case 0x43BA: case 0x43C1: case 0x43C8: case 0x43CC: case 0x43D5:
    case 0x43DF: case 0x43E3: case 0x43E6: case 0x43EB: case 0x43FB: case 0x43FE:
        if (bank == 0x02) {
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4301: case 0x4302: case 0x4305: case 0x4309: case 0x430B:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[538]) return func_0f_4297(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4304: case 0x4307: case 0x430A:
        if (bank == 0x0F) {
            if (!off[538]) return func_0f_4297(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x430C: case 0x430E: case 0x430F: case 0x4310: case 0x4311: case 0x4314:
    case 0x4315:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[550]) return func_0f_430c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4312: case 0x4313:
        if (bank == 0x0F) {
            if (!off[550]) return func_0f_430c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4316: case 0x431A: case 0x431D: case 0x431E:
        if (bank == 0x0F) {
            if (!off[539]) return func_0f_4316(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4318: case 0x431B: case 0x431C:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[539]) return func_0f_4316(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4321: case 0x4323: case 0x4325: case 0x4327: case 0x432B: case 0x432D:
    case 0x432F: case 0x4331: case 0x4336: case 0x4339: case 0x433C: case 0x4345:
        if (bank == 0x0F) {
            if (!off[540]) return func_0f_4321(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4329: case 0x4333: case 0x4338: case 0x433A: case 0x433D: case 0x433E:
    case 0x433F: case 0x4340: case 0x4341: case 0x4342:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[540]) return func_0f_4321(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4348: case 0x4349:
        if (bank == 0x0F) {
            if (!off[551]) return func_0f_4348(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x434A: case 0x434E:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[541]) return func_0f_434a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x434C: case 0x434F:
        if (bank == 0x0F) {
            if (!off[541]) return func_0f_434a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4352: case 0x4354: case 0x4356: case 0x4358: case 0x435B: case 0x435E:
    case 0x4360: case 0x4362: case 0x4364: case 0x4366: case 0x4368: case 0x436A:
    case 0x436C: case 0x436D: case 0x436E: case 0x4370:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[542]) return func_0f_4352(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4357: case 0x4359: case 0x435C: case 0x435D: case 0x4361: case 0x4363:
    case 0x436B: case 0x4371: case 0x4372: case 0x4374: case 0x4375: case 0x4377:
    case 0x4379:
        if (bank == 0x0F) {
            if (!off[542]) return func_0f_4352(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x437C: case 0x437F: case 0x4380: case 0x4382: case 0x4384: case 0x4386:
    case 0x4389: case 0x438B: case 0x4390: case 0x4392: case 0x4394: case 0x4396:
    case 0x439D: case 0x43A0:
        if (bank == 0x0F) {
            if (!off[543]) return func_0f_437c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x437D: case 0x4381: case 0x4385: case 0x4387: case 0x438A: case 0x438C:
    case 0x438E: case 0x4393: case 0x4395: case 0x4398: case 0x4399: case 0x439A:
    case 0x439B: case 0x439E: case 0x43A2:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[543]) return func_0f_437c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x43A3: case 0x43A6: case 0x43AA: case 0x43AB: case 0x43AE: case 0x43B1:
    case 0x43B2: case 0x43B5: case 0x43B7: case 0x43B9: case 0x43BB:
        if (bank == 0x0F) {
            if (!off[544]) return func_0f_43a3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x43A5: case 0x43A7: case 0x43AC: case 0x43AD: case 0x43B0: case 0x43B4:
    case 0x43B6: case 0x43B8: case 0x43BD: case 0x43BF:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[544]) return func_0f_43a3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x43C2: case 0x43C3: case 0x43C7: case 0x43C9: case 0x43D0: case 0x43D2:
    case 0x43D6: case 0x43DE: case 0x43E2: case 0x43E4: case 0x43E5: case 0x43E8:
    case 0x43EC: case 0x43EE: case 0x43EF: case 0x43F3: case 0x43F5: case 0x43F6:
    case 0x43F8: case 0x43FA: case 0x43FC:
        if (bank == 0x0F) {
            if (!off[545]) return func_0f_43c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x43C4: case 0x43C6: case 0x43CA: case 0x43CB: case 0x43CD: case 0x43CE:
    case 0x43D1: case 0x43D4: case 0x43D8: case 0x43DA: case 0x43DC: case 0x43E0:
    case 0x43E7: case 0x43E9: case 0x43ED: case 0x43F0: case 0x43F2: case 0x43F4:
    case 0x43F7: case 0x43F9:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[545]) return func_0f_43c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x43FD:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x43FF:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[546]) return func_0f_43ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_44(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4400: case 0x4401: case 0x4407: case 0x440B:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[546]) return func_0f_43ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4402: case 0x4405: case 0x440C: case 0x4410: case 0x4417: case 0x4439:
    case 0x4452: case 0x445F: case 0x4474: case 0x4496: case 0x4498: case 0x449B:
        if (bank == 0x01) {
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4403: case 0x4406: case 0x440A:
        if (bank == 0x0F) {
            if (!off[546]) return func_0f_43ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4404:
        if (bank == 0x02) {
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4408: case 0x440D: case 0x441E: case 0x4423: case 0x442A: case 0x442E:
    case 0x4431:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x440E: case 0x4411: case 0x4414: case 0x4418: case 0x441D: case 0x4424:
    case 0x442D:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[552]) return func_0f_440e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x440F: case 0x4413: case 0x4416: case 0x4419: case 0x441C: case 0x4420:
    case 0x4427:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[552]) return func_0f_440e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4412: case 0x441A: case 0x4425: case 0x442C: case 0x4430:
        switch (bank) {
        case 0x02:
            if (!off[348]) return func_02_42c7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[552]) return func_0f_440e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4415: case 0x441F: case 0x4421: case 0x4422: case 0x4426: case 0x4428:
    case 0x4429: case 0x442B: case 0x442F:
        if (bank == 0x0F) {
            if (!off[552]) return func_0f_440e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4432:
        switch (bank) {
        case 0x02:
            if (!off[350]) return func_02_4432(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[552]) return func_0f_440e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4434: case 0x4435:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[350]) return func_02_4432(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[552]) return func_0f_440e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4436:
        if (bank == 0x0F) {
            if (!off[554]) return func_0f_4436(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4437: case 0x4438: case 0x443B:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[350]) return func_02_4432(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[554]) return func_0f_4436(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x443A:
        switch (bank) {
        case 0x02:
            if (!off[350]) return func_02_4432(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[554]) return func_0f_4436(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x443C: case 0x443E: case 0x443F:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[350]) return func_02_4432(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[555]) return func_0f_443c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x443D: case 0x4442: case 0x4443:
        switch (bank) {
        case 0x02:
            if (!off[350]) return func_02_4432(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[555]) return func_0f_443c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4440:
        if (bank == 0x0F) {
            if (!off[555]) return func_0f_443c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4441:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[555]) return func_0f_443c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4444:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[351]) return func_02_4444(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[556]) return func_0f_4444(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4445:
        if (bank == 0x0F) {
            if (!off[553]) return func_0f_4445(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4446:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[351]) return func_02_4444(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4447: case 0x444D:
        switch (bank) {
        case 0x02:
            if (!off[351]) return func_02_4444(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[553]) return func_0f_4445(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4449:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[351]) return func_02_4444(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[553]) return func_0f_4445(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x444A: case 0x444C: case 0x444F: case 0x4454:
        if (bank == 0x02) {
            if (!off[351]) return func_02_4444(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x444B:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[553]) return func_0f_4445(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x444E: case 0x4451: case 0x4455:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[351]) return func_02_4444(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4450:
        switch (bank) {
        case 0x02:
            if (!off[351]) return func_02_4444(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4453: case 0x4469: case 0x446C: case 0x447E: case 0x4489: case 0x4495:
    case 0x4497: case 0x4499: case 0x449A: case 0x449C: case 0x449E: case 0x44A2:
    case 0x44A8: case 0x44AB: case 0x44AE: case 0x44B1:
        if (bank == 0x0F) {
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4456: case 0x445A: case 0x4467:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[349]) return func_02_4456(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4457: case 0x4459: case 0x445B: case 0x445D: case 0x445E: case 0x4461:
    case 0x4462: case 0x4463: case 0x4466: case 0x446A:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[349]) return func_02_4456(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4458: case 0x4464:
        if (bank == 0x02) {
            if (!off[349]) return func_02_4456(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4460: case 0x4468:
        switch (bank) {
        case 0x02:
            if (!off[349]) return func_02_4456(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4465: case 0x4477: case 0x4481: case 0x4483: case 0x448C: case 0x449D:
    case 0x44A0:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x446B: case 0x447D:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[352]) return func_02_446b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x446D: case 0x446F: case 0x4470: case 0x4472: case 0x4473: case 0x4478:
    case 0x447B: case 0x447F:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[352]) return func_02_446b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4471: case 0x447A:
        if (bank == 0x02) {
            if (!off[352]) return func_02_446b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4475: case 0x4476: case 0x4479: case 0x447C:
        switch (bank) {
        case 0x02:
            if (!off[352]) return func_02_446b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4480: case 0x448D: case 0x448F: case 0x4491:
        switch (bank) {
        case 0x02:
            if (!off[353]) return func_02_4480(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4482: case 0x4484: case 0x4486: case 0x4488: case 0x448B:
        if (bank == 0x02) {
            if (!off[353]) return func_02_4480(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4485: case 0x4487: case 0x448A: case 0x4492: case 0x4494:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[353]) return func_02_4480(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x448E: case 0x4490:
        switch (bank) {
        case 0x01:
            if (!off[267]) return func_01_43fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[353]) return func_02_4480(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44A4: case 0x44A6: case 0x44AA: case 0x44AD: case 0x44B0:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[557]) return func_0f_444e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44A5: case 0x44A9: case 0x44AF: case 0x44B2: case 0x44BB:
        if (bank == 0x01) {
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x44B3: case 0x44B4: case 0x44B6: case 0x44BA: case 0x44BF:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[519]) return func_0f_44b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44B5:
        switch (bank) {
        case 0x02:
            if (!off[324]) return func_02_44b5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[519]) return func_0f_44b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44B8:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[324]) return func_02_44b5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[519]) return func_0f_44b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x44BC: case 0x44C2: case 0x44C5:
        if (bank == 0x0F) {
            if (!off[519]) return func_0f_44b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x44BD: case 0x44C1: case 0x44C3:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[519]) return func_0f_44b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x44C0: case 0x44C7:
        switch (bank) {
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[519]) return func_0f_44b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44C4: case 0x44CB: case 0x44D1: case 0x44F3: case 0x44FD:
        if (bank == 0x02) {
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x44C6: case 0x44D9: case 0x44E9: case 0x44F0: case 0x44FF:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44C8: case 0x44CA: case 0x44CE:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[520]) return func_0f_44c8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x44C9: case 0x44CF:
        switch (bank) {
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[520]) return func_0f_44c8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44CC:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[520]) return func_0f_44c8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44D0: case 0x44D2:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[521]) return func_0f_44d0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44D3:
        if (bank == 0x0F) {
            if (!off[521]) return func_0f_44d0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x44D4:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[521]) return func_0f_44d0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x44D5:
        switch (bank) {
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[521]) return func_0f_44d0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44D6:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[522]) return func_0f_44d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x44D8:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[522]) return func_0f_44d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44DA:
        switch (bank) {
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[522]) return func_0f_44d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44DB: case 0x44DF: case 0x44E7:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[547]) return func_0f_44db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44DD: case 0x44E1: case 0x44E4: case 0x44E5: case 0x44EB: case 0x44ED:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[547]) return func_0f_44db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x44DE: case 0x44E2: case 0x44E3: case 0x44EA:
        if (bank == 0x0F) {
            if (!off[547]) return func_0f_44db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x44E0: case 0x44E6: case 0x44E8: case 0x44EE:
        switch (bank) {
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[547]) return func_0f_44db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44EF: case 0x44F1: case 0x44F4:
        if (bank == 0x0F) {
            if (!off[523]) return func_0f_44ef(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x44F2:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[523]) return func_0f_44ef(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44F5:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[523]) return func_0f_44ef(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x44F6:
        if (bank == 0x0F) {
            if (!off[548]) return func_0f_44f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x44F7: case 0x44FB: case 0x44FC: case 0x44FE:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[548]) return func_0f_44f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x44F8: case 0x44FA:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[548]) return func_0f_44f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_45(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4500: case 0x4501: case 0x4506:
        if (bank == 0x0F) {
            if (!off[548]) return func_0f_44f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4502: case 0x4507: case 0x4511: case 0x4518: case 0x451D: case 0x4524:
    case 0x4530: case 0x4533: case 0x4535: case 0x453A: case 0x453F: case 0x4546:
    case 0x4549:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4503:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[548]) return func_0f_44f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4504:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[548]) return func_0f_44f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4508: case 0x450B: case 0x450F: case 0x4517: case 0x4520: case 0x452A:
    case 0x453D: case 0x4542:
        if (bank == 0x02) {
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4509: case 0x4513: case 0x4516: case 0x451B: case 0x4526:
        if (bank == 0x0F) {
            if (!off[549]) return func_0f_4509(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x450A: case 0x450C: case 0x451F: case 0x4522: case 0x4523: case 0x4527:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[549]) return func_0f_4509(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x450D: case 0x451E: case 0x452C: case 0x452E: case 0x4531: case 0x4536:
    case 0x453C: case 0x4543: case 0x4545:
        if (bank == 0x01) {
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x450E: case 0x4512: case 0x4521: case 0x4525: case 0x4528:
        switch (bank) {
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[549]) return func_0f_4509(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4510: case 0x4514: case 0x4515: case 0x4519: case 0x451C:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[549]) return func_0f_4509(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4529: case 0x4534: case 0x4537: case 0x453E: case 0x4541:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[628]) return func_0f_4529(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x452B: case 0x4532:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[628]) return func_0f_4529(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x452D: case 0x4538:
        switch (bank) {
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[628]) return func_0f_4529(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x452F: case 0x453B:
        if (bank == 0x0F) {
            if (!off[628]) return func_0f_4529(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4544: case 0x4547:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[629]) return func_0f_4544(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4548: case 0x454A:
        switch (bank) {
        case 0x01:
            if (!off[268]) return func_01_44a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[629]) return func_0f_4544(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x454B: case 0x454D:
        switch (bank) {
        case 0x01:
            if (!off[269]) return func_01_454b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[325]) return func_02_44bd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x454C: case 0x454E: case 0x4550: case 0x4554: case 0x456C: case 0x4570:
    case 0x4574:
        if (bank == 0x0F) {
            if (!off[629]) return func_0f_4544(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x454F:
        if (bank == 0x01) {
            if (!off[269]) return func_01_454b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4552:
        switch (bank) {
        case 0x01:
            if (!off[269]) return func_01_454b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[629]) return func_0f_4544(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4553: case 0x455A: case 0x456D: case 0x4571: case 0x4575: case 0x457F:
    case 0x4581: case 0x4588: case 0x458B: case 0x458E: case 0x4591: case 0x4594:
    case 0x4597: case 0x45A4: case 0x45A6: case 0x45B0: case 0x45B3:
        if (bank == 0x02) {
            if (!off[326]) return func_02_4553(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4555:
        switch (bank) {
        case 0x01:
            if (!off[269]) return func_01_454b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[326]) return func_02_4553(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4556: case 0x4558: case 0x455E: case 0x4561: case 0x4566: case 0x4568:
    case 0x456A: case 0x456F: case 0x4573: case 0x4577: case 0x4578:
        switch (bank) {
        case 0x02:
            if (!off[326]) return func_02_4553(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[629]) return func_0f_4544(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x455B: case 0x4563:
        switch (bank) {
        case 0x01:
            if (!off[270]) return func_01_455b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[326]) return func_02_4553(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[629]) return func_0f_4544(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x455D: case 0x4560:
        if (bank == 0x01) {
            if (!off[270]) return func_01_455b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x457A:
        switch (bank) {
        case 0x02:
            if (!off[326]) return func_02_4553(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[630]) return func_0f_457a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x457B: case 0x4580: case 0x4586: case 0x458A: case 0x458C: case 0x458D:
    case 0x458F: case 0x4592: case 0x4595: case 0x4596: case 0x4598: case 0x459A:
    case 0x459E: case 0x45A3: case 0x45A5: case 0x45A7: case 0x45A8:
        if (bank == 0x0F) {
            if (!off[631]) return func_0f_457b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x457C: case 0x457E: case 0x4582: case 0x4584: case 0x4585: case 0x4587:
    case 0x4589: case 0x4590: case 0x4593: case 0x4599: case 0x459C: case 0x459F:
    case 0x45A1: case 0x45A9:
        switch (bank) {
        case 0x02:
            if (!off[326]) return func_02_4553(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[631]) return func_0f_457b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x45AA: case 0x45B1: case 0x45B4: case 0x45B7: case 0x45B8: case 0x45BB:
        if (bank == 0x0F) {
            if (!off[632]) return func_0f_45aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x45AB: case 0x45AE:
        switch (bank) {
        case 0x02:
            if (!off[326]) return func_02_4553(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[632]) return func_0f_45aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x45BE: case 0x45BF: case 0x45C0: case 0x45C3: case 0x45C6: case 0x45C9:
        if (bank == 0x0F) {
            if (!off[524]) return func_0f_45be(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x45CA: case 0x45CC: case 0x45CD: case 0x45CE: case 0x45CF: case 0x45D1:
        if (bank == 0x0F) {
            if (!off[525]) return func_0f_45ca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x45D2: case 0x45D4: case 0x45D5: case 0x45D6: case 0x45D7: case 0x45D8:
    case 0x45D9: case 0x45DA: case 0x45DB: case 0x45DC: case 0x45DD: case 0x45DE:
        if (bank == 0x0F) {
            if (!off[527]) return func_0f_45d2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x45DF: case 0x45E0: case 0x45E1: case 0x45E2: case 0x45E3: case 0x45E4:
    case 0x45E5:
        if (bank == 0x0F) {
            if (!off[528]) return func_0f_45df(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x45E6: case 0x45E8: case 0x45E9: case 0x45F3: case 0x45F4: case 0x45F7:
    case 0x45FA:
        if (bank == 0x0F) {
            if (!off[526]) return func_0f_45e6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x45EA: case 0x45EC: case 0x45EE: case 0x45EF: case 0x45F0: case 0x45F1:
    case 0x45F2: case 0x45F5: case 0x45F6: case 0x45F8: case 0x45FC: case 0x45FD:
    case 0x45FF:
        switch (bank) {
        case 0x02:
            if (!off[327]) return func_02_45ea(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[526]) return func_0f_45e6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x45ED: case 0x45FB: case 0x45FE:
        if (bank == 0x02) {
            if (!off[327]) return func_02_45ea(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_46(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4600: case 0x4601: case 0x4603: case 0x4604: case 0x4606: case 0x4607:
    case 0x4608: case 0x460A: case 0x460B: case 0x460C: case 0x460E: case 0x4611:
    case 0x4612: case 0x4613:
        switch (bank) {
        case 0x02:
            if (!off[327]) return func_02_45ea(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[526]) return func_0f_45e6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4602: case 0x4605: case 0x4609: case 0x460F:
        if (bank == 0x0F) {
            if (!off[526]) return func_0f_45e6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4614:
        switch (bank) {
        case 0x02:
            if (!off[328]) return func_02_4614(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[526]) return func_0f_45e6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4615: case 0x4616:
        if (bank == 0x0F) {
            if (!off[529]) return func_0f_4615(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4617: case 0x4619: case 0x461A:
        switch (bank) {
        case 0x02:
            if (!off[328]) return func_02_4614(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[529]) return func_0f_4615(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x461B:
        if (bank == 0x0F) {
            if (!off[530]) return func_0f_461b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x461D: case 0x461E:
        switch (bank) {
        case 0x02:
            if (!off[328]) return func_02_4614(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[530]) return func_0f_461b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x461F: case 0x4626: case 0x4629: case 0x462C: case 0x4630: case 0x4632:
    case 0x4633: case 0x4637: case 0x463C:
        switch (bank) {
        case 0x02:
            if (!off[328]) return func_02_4614(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[531]) return func_0f_461f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4620: case 0x4621: case 0x4624: case 0x4627: case 0x462A: case 0x462B:
    case 0x462D: case 0x462F: case 0x4631: case 0x4634: case 0x4636: case 0x4638:
    case 0x463B:
        if (bank == 0x0F) {
            if (!off[531]) return func_0f_461f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4622: case 0x4623: case 0x4628: case 0x462E: case 0x4635: case 0x4639:
    case 0x463A:
        if (bank == 0x02) {
            if (!off[328]) return func_02_4614(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x463D: case 0x463E: case 0x4641: case 0x4642:
        if (bank == 0x0F) {
            if (!off[532]) return func_0f_463d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x463F:
        switch (bank) {
        case 0x02:
            if (!off[328]) return func_02_4614(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[532]) return func_0f_463d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4640: case 0x4644: case 0x4651: case 0x4654: case 0x4657: case 0x465A:
    case 0x465C: case 0x465E: case 0x4660: case 0x4665: case 0x466C: case 0x4682:
    case 0x4688: case 0x468D:
        if (bank == 0x02) {
            if (!off[329]) return func_02_4640(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4643: case 0x4645:
        switch (bank) {
        case 0x02:
            if (!off[329]) return func_02_4640(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[532]) return func_0f_463d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4646: case 0x4648: case 0x464B: case 0x464C: case 0x464E: case 0x4653:
    case 0x4655:
        switch (bank) {
        case 0x02:
            if (!off[329]) return func_02_4640(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[533]) return func_0f_4646(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4649: case 0x464A: case 0x464D: case 0x464F: case 0x4650: case 0x4652:
    case 0x4656: case 0x4658: case 0x4659: case 0x465B: case 0x465D:
        if (bank == 0x0F) {
            if (!off[533]) return func_0f_4646(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x465F: case 0x4661: case 0x4664: case 0x4666: case 0x4669: case 0x466D:
        if (bank == 0x0F) {
            if (!off[534]) return func_0f_465f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4663: case 0x4668: case 0x466B:
        switch (bank) {
        case 0x02:
            if (!off[329]) return func_02_4640(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[534]) return func_0f_465f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x466E: case 0x466F: case 0x4670: case 0x4672: case 0x4673: case 0x4674:
    case 0x4676:
        switch (bank) {
        case 0x02:
            if (!off[329]) return func_02_4640(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[584]) return func_0f_466e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4677: case 0x467A: case 0x467C: case 0x467E: case 0x4680: case 0x4681:
    case 0x4683: case 0x4687: case 0x4689: case 0x468C: case 0x468E:
        if (bank == 0x0F) {
            if (!off[585]) return func_0f_4677(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4679: case 0x467B: case 0x467D: case 0x467F: case 0x4684: case 0x4686:
    case 0x468A:
        switch (bank) {
        case 0x02:
            if (!off[329]) return func_02_4640(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[585]) return func_0f_4677(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4690: case 0x4692: case 0x4694: case 0x4696: case 0x4698: case 0x469B:
    case 0x46A2:
        if (bank == 0x0F) {
            if (!off[586]) return func_0f_4690(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x469A: case 0x469D: case 0x469E: case 0x46A0: case 0x46A3: case 0x46A6:
        switch (bank) {
        case 0x02:
            if (!off[330]) return func_02_469a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[586]) return func_0f_4690(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x469F: case 0x46A1: case 0x46A4: case 0x46A8: case 0x46A9: case 0x46AC:
    case 0x46AD: case 0x46B0: case 0x46B1: case 0x46B3: case 0x46B4: case 0x46B6:
        if (bank == 0x02) {
            if (!off[330]) return func_02_469a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x46A7: case 0x46B5:
        switch (bank) {
        case 0x02:
            if (!off[330]) return func_02_469a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[587]) return func_0f_46a7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x46AA: case 0x46AB: case 0x46AE: case 0x46AF: case 0x46B2:
        if (bank == 0x0F) {
            if (!off[587]) return func_0f_46a7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x46B7: case 0x46B8: case 0x46BB: case 0x46BC: case 0x46BD: case 0x46C0:
    case 0x46C1: case 0x46C2: case 0x46C5: case 0x46C7: case 0x46CA: case 0x46D1:
    case 0x46D4:
        if (bank == 0x0F) {
            if (!off[588]) return func_0f_46b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x46C6: case 0x46CC: case 0x46CF:
        switch (bank) {
        case 0x02:
            if (!off[331]) return func_02_46c6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[588]) return func_0f_46b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x46C9: case 0x46D2: case 0x46D8: case 0x46DB: case 0x46E1: case 0x46EA:
    case 0x46F0: case 0x46F3: case 0x46F9: case 0x46FC: case 0x46FF:
        if (bank == 0x02) {
            if (!off[331]) return func_02_46c6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x46D5:
        switch (bank) {
        case 0x02:
            if (!off[331]) return func_02_46c6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[623]) return func_0f_46d5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x46D6: case 0x46D9:
        if (bank == 0x0F) {
            if (!off[623]) return func_0f_46d5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x46DA: case 0x46DD: case 0x46DF: case 0x46E2: case 0x46E3: case 0x46E6:
    case 0x46E8: case 0x46EB: case 0x46EC: case 0x46EE: case 0x46F1: case 0x46F2:
    case 0x46F4: case 0x46F5: case 0x46F8: case 0x46FA: case 0x46FB: case 0x46FE:
        if (bank == 0x0F) {
            if (!off[624]) return func_0f_46da(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x46DE: case 0x46E4: case 0x46E7: case 0x46ED: case 0x46F6:
        switch (bank) {
        case 0x02:
            if (!off[331]) return func_02_46c6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[624]) return func_0f_46da(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_47(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4700: case 0x470D: case 0x4711: case 0x4714: case 0x4717:
        if (bank == 0x0F) {
            if (!off[624]) return func_0f_46da(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4702: case 0x4704: case 0x4706: case 0x4708: case 0x470A: case 0x470E:
        switch (bank) {
        case 0x02:
            if (!off[331]) return func_02_46c6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[624]) return func_0f_46da(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4703: case 0x4707: case 0x470B: case 0x470C:
        if (bank == 0x02) {
            if (!off[331]) return func_02_46c6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x470F: case 0x4712: case 0x4715: case 0x4721: case 0x4724: case 0x472A:
    case 0x472D: case 0x4730:
        if (bank == 0x02) {
            if (!off[332]) return func_02_470f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4718: case 0x471B:
        switch (bank) {
        case 0x02:
            if (!off[332]) return func_02_470f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[624]) return func_0f_46da(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x471D: case 0x4720: case 0x4722: case 0x4723: case 0x4726: case 0x4728:
    case 0x472B: case 0x472E: case 0x472F: case 0x4731: case 0x4732: case 0x4734:
    case 0x4737: case 0x4738: case 0x473A: case 0x473B: case 0x473E: case 0x4740:
    case 0x4741: case 0x4743: case 0x4744: case 0x4746: case 0x4747: case 0x4749:
    case 0x474A: case 0x474E: case 0x4752: case 0x4756: case 0x4759: case 0x475A:
    case 0x475C: case 0x475D: case 0x475F: case 0x4760: case 0x4762: case 0x4763:
    case 0x4765: case 0x4766: case 0x4768: case 0x4769: case 0x476B: case 0x476C:
    case 0x476E: case 0x4771: case 0x4775: case 0x4777: case 0x4778:
        if (bank == 0x0F) {
            if (!off[535]) return func_0f_471d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x471E: case 0x4727: case 0x4733: case 0x4736: case 0x4739: case 0x473C:
    case 0x473F: case 0x4742: case 0x4745: case 0x4748: case 0x474B: case 0x474C:
    case 0x474D: case 0x474F: case 0x4750: case 0x4751: case 0x4753: case 0x4754:
    case 0x4755: case 0x4757:
        switch (bank) {
        case 0x02:
            if (!off[332]) return func_02_470f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[535]) return func_0f_471d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4758: case 0x475B: case 0x475E: case 0x4761: case 0x4764: case 0x4767:
    case 0x476A: case 0x476D: case 0x4770: case 0x4773: case 0x4779:
        switch (bank) {
        case 0x02:
            if (!off[333]) return func_02_4758(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[535]) return func_0f_471d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4776: case 0x477C: case 0x477F:
        if (bank == 0x02) {
            if (!off[333]) return func_02_4758(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x477A: case 0x477B: case 0x477D: case 0x4780: case 0x4781: case 0x4783:
    case 0x4786: case 0x4787: case 0x4789: case 0x478A: case 0x478C: case 0x478D:
    case 0x478F: case 0x4790: case 0x4797: case 0x47A3: case 0x47A8: case 0x47AF:
    case 0x47B3:
        if (bank == 0x0F) {
            if (!off[633]) return func_0f_477a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4782: case 0x4785: case 0x4788: case 0x478B: case 0x4794: case 0x4795:
    case 0x4798: case 0x479C: case 0x479E:
        switch (bank) {
        case 0x02:
            if (!off[333]) return func_02_4758(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[633]) return func_0f_477a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x478E: case 0x4791: case 0x4796: case 0x4799: case 0x479A: case 0x479D:
    case 0x47A0:
        switch (bank) {
        case 0x01:
            if (!off[272]) return func_01_478e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[333]) return func_02_4758(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[633]) return func_0f_477a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4792: case 0x4793: case 0x479B: case 0x479F: case 0x47A2: case 0x47AC:
    case 0x47AE: case 0x47B1: case 0x47B7: case 0x47B9: case 0x47BB:
        switch (bank) {
        case 0x01:
            if (!off[272]) return func_01_478e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[633]) return func_0f_477a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x47A1: case 0x47A6: case 0x47AA: case 0x47AD: case 0x47B0: case 0x47B2:
    case 0x47B8: case 0x47BE: case 0x47C0: case 0x47C2:
        switch (bank) {
        case 0x02:
            if (!off[334]) return func_02_47a1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[633]) return func_0f_477a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x47A4: case 0x47A5: case 0x47A7: case 0x47A9: case 0x47AB: case 0x47B4:
        switch (bank) {
        case 0x01:
            if (!off[272]) return func_01_478e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[334]) return func_02_47a1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[633]) return func_0f_477a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x47B5: case 0x47BD: case 0x47BF: case 0x47C1: case 0x47C7: case 0x47CB:
    case 0x47CD: case 0x47D1: case 0x47D3: case 0x47DF: case 0x47E0: case 0x47E3:
    case 0x47E4: case 0x47E8:
        if (bank == 0x01) {
            if (!off[272]) return func_01_478e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x47B6: case 0x47BA: case 0x47BC: case 0x47C6: case 0x47C8: case 0x47CC:
    case 0x47CE: case 0x47D0: case 0x47D2: case 0x47D4: case 0x47D6: case 0x47DA:
        if (bank == 0x02) {
            if (!off[334]) return func_02_47a1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x47C3: case 0x47C5: case 0x47C9: case 0x47CF: case 0x47D5: case 0x47D7:
    case 0x47D9: case 0x47DB: case 0x47DD:
        switch (bank) {
        case 0x01:
            if (!off[272]) return func_01_478e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[334]) return func_02_47a1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x47DE: case 0x47E1: case 0x47E5: case 0x47E6: case 0x47E9: case 0x47EE:
    case 0x47F4: case 0x47F9: case 0x47FB: case 0x47FF:
        if (bank == 0x02) {
            if (!off[335]) return func_02_47de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x47E2: case 0x47E7: case 0x47EB:
        switch (bank) {
        case 0x01:
            if (!off[272]) return func_01_478e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[335]) return func_02_47de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x47EC: case 0x47EF: case 0x47F0: case 0x47F1: case 0x47F3: case 0x47F5:
    case 0x47F6: case 0x47FA: case 0x47FC:
        switch (bank) {
        case 0x01:
            if (!off[273]) return func_01_47ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[335]) return func_02_47de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x47F8: case 0x47FD: case 0x47FE:
        if (bank == 0x01) {
            if (!off[273]) return func_01_47ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_48(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4800: case 0x4803: case 0x4808: case 0x4810: case 0x4814: case 0x481C:
    case 0x481E:
        if (bank == 0x02) {
            if (!off[335]) return func_02_47de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4801: case 0x4805: case 0x480B: case 0x480D: case 0x4813: case 0x4817:
    case 0x4819: case 0x4821:
        switch (bank) {
        case 0x01:
            if (!off[273]) return func_01_47ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[335]) return func_02_47de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4804: case 0x4807: case 0x4809: case 0x480F: case 0x4811: case 0x4815:
    case 0x481B: case 0x481D: case 0x481F: case 0x4823: case 0x4825: case 0x4827:
    case 0x4829: case 0x482B: case 0x482D: case 0x4832: case 0x4834: case 0x4838:
        if (bank == 0x01) {
            if (!off[273]) return func_01_47ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x482E: case 0x4831: case 0x4835: case 0x4836: case 0x4839: case 0x483A:
    case 0x483E: case 0x483F: case 0x4840: case 0x4841: case 0x4842: case 0x4845:
    case 0x4847: case 0x4848: case 0x484B: case 0x484D: case 0x484E: case 0x484F:
    case 0x4850: case 0x4852: case 0x4854: case 0x4855: case 0x4856: case 0x4858:
    case 0x485B: case 0x485C: case 0x4860: case 0x4863: case 0x4864: case 0x4866:
    case 0x4867: case 0x486B: case 0x486E: case 0x4870: case 0x4872: case 0x4874:
    case 0x4875: case 0x4877: case 0x4878: case 0x487A: case 0x487D: case 0x487E:
    case 0x4880: case 0x4883: case 0x4885: case 0x4888: case 0x488A: case 0x488B:
    case 0x488D: case 0x488F: case 0x4890: case 0x4891: case 0x4892: case 0x4893:
    case 0x4894: case 0x4895: case 0x4896: case 0x4897: case 0x4898:
        if (bank == 0x02) {
            if (!off[336]) return func_02_482e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x482F: case 0x4830: case 0x4833: case 0x4837: case 0x483B:
        switch (bank) {
        case 0x01:
            if (!off[273]) return func_01_47ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[336]) return func_02_482e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x485E: case 0x4869: case 0x486C:
        switch (bank) {
        case 0x01:
            if (!off[271]) return func_01_485e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[336]) return func_02_482e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4861: case 0x4862: case 0x4865: case 0x4868:
        if (bank == 0x01) {
            if (!off[271]) return func_01_485e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x48A2: case 0x48A3: case 0x48A5: case 0x48A7: case 0x48AB: case 0x48AC:
    case 0x48B0: case 0x48B4: case 0x48B9: case 0x48BA: case 0x48CC: case 0x48D2:
    case 0x48D9: case 0x48DC: case 0x48E6:
        if (bank == 0x0F) {
            if (!off[536]) return func_0f_48a2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x48A8:
        if (bank == 0x02) {
            if (!off[337]) return func_02_48a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x48A9: case 0x48AA: case 0x48AD: case 0x48AE:
        switch (bank) {
        case 0x02:
            if (!off[337]) return func_02_48a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[536]) return func_0f_48a2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x48AF: case 0x48B2: case 0x48B8: case 0x48D5: case 0x48ED:
        if (bank == 0x02) {
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x48B1: case 0x48B3: case 0x48B6: case 0x48B7: case 0x48BB: case 0x48BD:
    case 0x48C0: case 0x48C2: case 0x48C4: case 0x48C6: case 0x48C7: case 0x48C9:
    case 0x48CB: case 0x48D7: case 0x48DB: case 0x48DE: case 0x48E0: case 0x48E3:
    case 0x48E5: case 0x48E8: case 0x48EA: case 0x48EF:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[536]) return func_0f_48a2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x48BC: case 0x48CD: case 0x48CF: case 0x48D1: case 0x48F3:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[485]) return func_06_48bc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x48BE: case 0x48C5: case 0x48CA: case 0x48DA: case 0x48E7: case 0x48F1:
        if (bank == 0x06) {
            if (!off[485]) return func_06_48bc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x48BF: case 0x48C3: case 0x48C8: case 0x48CE: case 0x48D0: case 0x48D4:
    case 0x48D6: case 0x48DD: case 0x48DF: case 0x48E2: case 0x48E4: case 0x48E9:
    case 0x48EC: case 0x48EE:
        switch (bank) {
        case 0x06:
            if (!off[485]) return func_06_48bc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[536]) return func_0f_48a2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x48C1: case 0x48D3: case 0x48D8:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[485]) return func_06_48bc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[536]) return func_0f_48a2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x48F0: case 0x48F4:
        if (bank == 0x0F) {
            if (!off[601]) return func_0f_48f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x48F2: case 0x48F8: case 0x48FB: case 0x48FE:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[601]) return func_0f_48f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x48F6:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[485]) return func_06_48bc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[601]) return func_0f_48f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x48F7: case 0x48F9: case 0x48FD:
        if (bank == 0x06) {
            if (!off[490]) return func_06_48f7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x48FA:
        switch (bank) {
        case 0x06:
            if (!off[490]) return func_06_48f7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[601]) return func_0f_48f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x48FF:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[490]) return func_06_48f7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_49(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4900: case 0x4903: case 0x4905: case 0x4909: case 0x4918: case 0x491A:
        if (bank == 0x02) {
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4901: case 0x4904: case 0x490A: case 0x490D: case 0x4912: case 0x4915:
        switch (bank) {
        case 0x06:
            if (!off[490]) return func_06_48f7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[601]) return func_0f_48f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4906: case 0x490B: case 0x490C: case 0x490F: case 0x4913: case 0x4914:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[601]) return func_0f_48f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4907: case 0x491B: case 0x4921: case 0x4924: case 0x492A:
        if (bank == 0x06) {
            if (!off[490]) return func_06_48f7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4908: case 0x490E:
        if (bank == 0x0F) {
            if (!off[601]) return func_0f_48f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4910:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[490]) return func_06_48f7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[601]) return func_0f_48f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4916:
        if (bank == 0x0F) {
            if (!off[602]) return func_0f_4916(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4917:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[490]) return func_06_48f7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4919: case 0x491E: case 0x4926: case 0x492E:
        switch (bank) {
        case 0x06:
            if (!off[490]) return func_06_48f7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[603]) return func_0f_4919(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x491C: case 0x4923: case 0x492B: case 0x4933: case 0x494E: case 0x494F:
    case 0x4951: case 0x4952:
        if (bank == 0x0F) {
            if (!off[603]) return func_0f_4919(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x491D: case 0x4920: case 0x4922: case 0x4925: case 0x4928:
        switch (bank) {
        case 0x02:
            if (!off[338]) return func_02_48af(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[603]) return func_0f_4919(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4929: case 0x492C:
        switch (bank) {
        case 0x02:
            if (!off[354]) return func_02_4929(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[490]) return func_06_48f7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[603]) return func_0f_4919(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x492F: case 0x4932: case 0x4935: case 0x4941: case 0x4944: case 0x4946:
    case 0x4948: case 0x494A:
        switch (bank) {
        case 0x02:
            if (!off[354]) return func_02_4929(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[491]) return func_06_492f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[603]) return func_0f_4919(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4930: case 0x4934: case 0x4937: case 0x4939:
        if (bank == 0x02) {
            if (!off[354]) return func_02_4929(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4931: case 0x4938: case 0x493D: case 0x493F: case 0x494D: case 0x4950:
        switch (bank) {
        case 0x06:
            if (!off[491]) return func_06_492f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[603]) return func_0f_4919(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4936: case 0x493A: case 0x493E: case 0x4942: case 0x4947: case 0x4949:
    case 0x494B: case 0x494C:
        switch (bank) {
        case 0x02:
            if (!off[354]) return func_02_4929(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[603]) return func_0f_4919(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x493B:
        switch (bank) {
        case 0x02:
            if (!off[354]) return func_02_4929(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[491]) return func_06_492f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4953:
        switch (bank) {
        case 0x06:
            if (!off[491]) return func_06_492f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[589]) return func_0f_4953(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4955: case 0x4958: case 0x495B:
        if (bank == 0x06) {
            if (!off[491]) return func_06_492f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4956:
        if (bank == 0x0F) {
            if (!off[589]) return func_0f_4953(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4959: case 0x495D:
        switch (bank) {
        case 0x06:
            if (!off[491]) return func_06_492f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[590]) return func_0f_4959(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x495A:
        if (bank == 0x0F) {
            if (!off[590]) return func_0f_4959(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x495E: case 0x4961:
        switch (bank) {
        case 0x06:
            if (!off[492]) return func_06_495e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[590]) return func_0f_4959(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4960: case 0x4963: case 0x4967: case 0x496D: case 0x4971: case 0x4972:
    case 0x4977:
        if (bank == 0x06) {
            if (!off[492]) return func_06_495e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4964: case 0x4968:
        if (bank == 0x0F) {
            if (!off[513]) return func_0f_4964(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4965:
        switch (bank) {
        case 0x06:
            if (!off[492]) return func_06_495e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[513]) return func_0f_4964(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4969: case 0x496B: case 0x4973: case 0x4978: case 0x497C: case 0x497F:
    case 0x4982: case 0x4985: case 0x4988: case 0x4989: case 0x498C:
        if (bank == 0x0F) {
            if (!off[514]) return func_0f_4969(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x496A: case 0x496E: case 0x496F: case 0x4970: case 0x4974: case 0x4975:
    case 0x4979:
        switch (bank) {
        case 0x06:
            if (!off[492]) return func_06_495e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[514]) return func_0f_4969(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x498D: case 0x4990: case 0x4992: case 0x4996: case 0x499C: case 0x499F:
    case 0x49A1:
        if (bank == 0x02) {
            if (!off[373]) return func_02_498d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x498F: case 0x4994:
        switch (bank) {
        case 0x02:
            if (!off[373]) return func_02_498d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[515]) return func_0f_498f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4991:
        if (bank == 0x0F) {
            if (!off[515]) return func_0f_498f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4995: case 0x4998: case 0x499A: case 0x499D: case 0x49A4: case 0x49A8:
    case 0x49AB: case 0x49AD: case 0x49AE: case 0x49B1: case 0x49B3: case 0x49B5:
    case 0x49BF: case 0x49C1: case 0x49CD: case 0x49CF: case 0x49D7: case 0x49E1:
    case 0x49E6: case 0x49EB: case 0x49EF:
        if (bank == 0x0F) {
            if (!off[516]) return func_0f_4995(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4999: case 0x49A0: case 0x49A3: case 0x49A5:
        switch (bank) {
        case 0x02:
            if (!off[373]) return func_02_498d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[516]) return func_0f_4995(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x49A6: case 0x49AC: case 0x49B2: case 0x49B4: case 0x49B8: case 0x49BA:
    case 0x49C2: case 0x49C4: case 0x49CC: case 0x49D6: case 0x49DD: case 0x49F8:
    case 0x49FA: case 0x49FE:
        if (bank == 0x02) {
            if (!off[374]) return func_02_49a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x49A9: case 0x49AA: case 0x49AF: case 0x49B0: case 0x49E7: case 0x49EE:
    case 0x49F2:
        switch (bank) {
        case 0x02:
            if (!off[374]) return func_02_49a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[516]) return func_0f_4995(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x49B6: case 0x49C7: case 0x49C9: case 0x49D1: case 0x49D3: case 0x49E2:
    case 0x49E5: case 0x49ED: case 0x49F0:
        switch (bank) {
        case 0x02:
            if (!off[374]) return func_02_49a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[502]) return func_06_49b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[516]) return func_0f_4995(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x49B9: case 0x49BB: case 0x49BD: case 0x49C3: case 0x49C5: case 0x49CB:
    case 0x49D5: case 0x49D9: case 0x49DC: case 0x49DE: case 0x49E8: case 0x49F1:
    case 0x49F3:
        switch (bank) {
        case 0x06:
            if (!off[502]) return func_06_49b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[516]) return func_0f_4995(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x49BC: case 0x49BE: case 0x49C0: case 0x49CE: case 0x49D8: case 0x49DB:
    case 0x49E0: case 0x49EA: case 0x49F4: case 0x49F6: case 0x49FC:
        switch (bank) {
        case 0x02:
            if (!off[374]) return func_02_49a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[502]) return func_06_49b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x49C8: case 0x49D0: case 0x49D2: case 0x49F7: case 0x49F9: case 0x49FF:
        if (bank == 0x06) {
            if (!off[502]) return func_06_49b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4A01:
        switch (bank) {
        case 0x02:
            if (!off[374]) return func_02_49a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[502]) return func_06_49b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A04:
        if (bank == 0x06) {
            if (!off[502]) return func_06_49b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A05: case 0x4A06: case 0x4A09:
        switch (bank) {
        case 0x02:
            if (!off[374]) return func_02_49a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[503]) return func_06_4a05(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A07: case 0x4A08: case 0x4A0D: case 0x4A10: case 0x4A12: case 0x4A13:
        if (bank == 0x06) {
            if (!off[503]) return func_06_4a05(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A0A: case 0x4A14: case 0x4A37: case 0x4A42: case 0x4A48: case 0x4A55:
        switch (bank) {
        case 0x02:
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A0B: case 0x4A27: case 0x4A2A: case 0x4A3E: case 0x4A41: case 0x4A4C:
    case 0x4A5F:
        if (bank == 0x02) {
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A0C: case 0x4A0F: case 0x4A15:
        switch (bank) {
        case 0x06:
            if (!off[503]) return func_06_4a05(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A0E: case 0x4A1A:
        switch (bank) {
        case 0x02:
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[503]) return func_06_4a05(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A11: case 0x4A17:
        switch (bank) {
        case 0x02:
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[503]) return func_06_4a05(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4A19: case 0x4A21: case 0x4A2C: case 0x4A4D: case 0x4A50: case 0x4A53:
    case 0x4A57: case 0x4A5A: case 0x4A70: case 0x4A72: case 0x4A79: case 0x4A7C:
    case 0x4A7D:
        if (bank == 0x0F) {
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A1B: case 0x4A1F: case 0x4A20: case 0x4A23: case 0x4A28: case 0x4A2F:
    case 0x4A32: case 0x4A35: case 0x4A36: case 0x4A3A:
        if (bank == 0x06) {
            if (!off[504]) return func_06_4a1b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A1C: case 0x4A1E: case 0x4A22: case 0x4A26: case 0x4A29: case 0x4A2B:
    case 0x4A30: case 0x4A33: case 0x4A39: case 0x4A3C: case 0x4A3D: case 0x4A3F:
        switch (bank) {
        case 0x06:
            if (!off[504]) return func_06_4a1b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A1D: case 0x4A2E: case 0x4A31: case 0x4A38: case 0x4A3B:
        switch (bank) {
        case 0x02:
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[504]) return func_06_4a1b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A24: case 0x4A2D: case 0x4A34:
        switch (bank) {
        case 0x02:
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[504]) return func_06_4a1b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4A40: case 0x4A43: case 0x4A46: case 0x4A49: case 0x4A4A: case 0x4A4E:
    case 0x4A54: case 0x4A58:
        if (bank == 0x06) {
            if (!off[505]) return func_06_4a40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A45: case 0x4A4B:
        switch (bank) {
        case 0x02:
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[505]) return func_06_4a40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4A4F: case 0x4A52: case 0x4A56:
        switch (bank) {
        case 0x02:
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[505]) return func_06_4a40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A59: case 0x4A5C:
        switch (bank) {
        case 0x01:
            if (!off[274]) return func_01_4a59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A5B: case 0x4A5E:
        switch (bank) {
        case 0x01:
            if (!off[274]) return func_01_4a59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[505]) return func_06_4a40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A5D:
        switch (bank) {
        case 0x06:
            if (!off[505]) return func_06_4a40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A60:
        switch (bank) {
        case 0x01:
            if (!off[274]) return func_01_4a59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[375]) return func_02_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4A61: case 0x4A63: case 0x4A66: case 0x4A69:
        switch (bank) {
        case 0x02:
            if (!off[376]) return func_02_4a61(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[505]) return func_06_4a40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A62: case 0x4A6B: case 0x4A6D: case 0x4A6F:
        switch (bank) {
        case 0x01:
            if (!off[274]) return func_01_4a59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A64:
        switch (bank) {
        case 0x02:
            if (!off[376]) return func_02_4a61(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[505]) return func_06_4a40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4A65: case 0x4A6C:
        switch (bank) {
        case 0x01:
            if (!off[274]) return func_01_4a59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[376]) return func_02_4a61(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A67:
        switch (bank) {
        case 0x02:
            if (!off[376]) return func_02_4a61(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A68:
        switch (bank) {
        case 0x01:
            if (!off[274]) return func_01_4a59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[376]) return func_02_4a61(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4A6A:
        if (bank == 0x02) {
            if (!off[376]) return func_02_4a61(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A71:
        if (bank == 0x01) {
            if (!off[274]) return func_01_4a59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A75: case 0x4A78:
        switch (bank) {
        case 0x02:
            if (!off[377]) return func_02_4a75(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[517]) return func_0f_4a0a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4A7B: case 0x4A7E: case 0x4A7F: case 0x4A82: case 0x4A89: case 0x4A8C:
        if (bank == 0x02) {
            if (!off[377]) return func_02_4a75(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A80: case 0x4A87: case 0x4A8D: case 0x4A8E: case 0x4A91: case 0x4A94:
    case 0x4A95: case 0x4A96: case 0x4A99: case 0x4A9A: case 0x4A9B: case 0x4A9D:
    case 0x4A9E: case 0x4A9F: case 0x4AA2: case 0x4AA3: case 0x4AA6: case 0x4AA7:
    case 0x4AA8: case 0x4AAB: case 0x4AAE: case 0x4AAF: case 0x4AB2: case 0x4AB3:
    case 0x4AB5: case 0x4AB6: case 0x4AB7: case 0x4AB9: case 0x4ABB: case 0x4AC0:
    case 0x4AC4: case 0x4AC9: case 0x4ACC: case 0x4AD0: case 0x4AD1: case 0x4AD5:
    case 0x4AD6: case 0x4AD8: case 0x4ADA: case 0x4ADD: case 0x4ADF: case 0x4AE0:
    case 0x4AE3: case 0x4AE5: case 0x4AEB: case 0x4AF9: case 0x4AFD: case 0x4AFF:
        if (bank == 0x0F) {
            if (!off[518]) return func_0f_4a80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4A83: case 0x4A84: case 0x4A86: case 0x4A8A:
        switch (bank) {
        case 0x02:
            if (!off[377]) return func_02_4a75(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[518]) return func_0f_4a80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4ABC: case 0x4ABE: case 0x4AC1: case 0x4AC2: case 0x4AC7: case 0x4ACF:
    case 0x4AD4: case 0x4AD7: case 0x4AD9: case 0x4ADC: case 0x4ADE: case 0x4AE2:
    case 0x4AE4: case 0x4AE7: case 0x4AEA: case 0x4AEE: case 0x4AF7: case 0x4AFE:
        if (bank == 0x02) {
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4ABD: case 0x4AC3: case 0x4AC6: case 0x4ACA: case 0x4ACD: case 0x4AD2:
    case 0x4AE1: case 0x4AE6: case 0x4AE8: case 0x4AE9: case 0x4AED: case 0x4AEF:
    case 0x4AF1: case 0x4AF4: case 0x4AF5: case 0x4AF6: case 0x4AFA: case 0x4AFB:
    case 0x4AFC:
        switch (bank) {
        case 0x02:
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[518]) return func_0f_4a80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4b(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4B01: case 0x4B03: case 0x4B07: case 0x4B08: case 0x4B0F: case 0x4B10:
    case 0x4B11: case 0x4B1B: case 0x4B20: case 0x4B23:
        switch (bank) {
        case 0x02:
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[518]) return func_0f_4a80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4B02: case 0x4B04: case 0x4B09: case 0x4B0B: case 0x4B0E: case 0x4B14:
    case 0x4B16: case 0x4B1F: case 0x4B36: case 0x4B39: case 0x4B3C: case 0x4B3F:
    case 0x4B42: case 0x4B43: case 0x4B44: case 0x4B47: case 0x4B48: case 0x4B4B:
    case 0x4B4E: case 0x4B50: case 0x4B53: case 0x4B54: case 0x4B56: case 0x4B57:
    case 0x4B59: case 0x4B5A: case 0x4B5D: case 0x4B5E: case 0x4B61: case 0x4B62:
    case 0x4B63: case 0x4B64: case 0x4B66: case 0x4B68: case 0x4B69: case 0x4B6A:
    case 0x4B6C: case 0x4B6D: case 0x4B6F: case 0x4B70: case 0x4B78: case 0x4B7D:
    case 0x4B81: case 0x4B8B: case 0x4B8D: case 0x4B90: case 0x4B93: case 0x4B97:
    case 0x4B99: case 0x4B9A: case 0x4B9D: case 0x4BA7: case 0x4BA9: case 0x4BB2:
    case 0x4BBC:
        if (bank == 0x02) {
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4B06: case 0x4B0A: case 0x4B0C: case 0x4B12: case 0x4B13: case 0x4B1D:
        if (bank == 0x0F) {
            if (!off[518]) return func_0f_4a80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4B15: case 0x4B1C:
        switch (bank) {
        case 0x02:
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[495]) return func_06_4b15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[518]) return func_0f_4a80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4B17: case 0x4B1A: case 0x4B1E:
        switch (bank) {
        case 0x06:
            if (!off[495]) return func_06_4b15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[518]) return func_0f_4a80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4B18: case 0x4B21: case 0x4B27: case 0x4B2A: case 0x4B2C:
        switch (bank) {
        case 0x02:
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[495]) return func_06_4b15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4B24: case 0x4B29:
        switch (bank) {
        case 0x06:
            if (!off[495]) return func_06_4b15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[604]) return func_0f_4b24(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4B26: case 0x4B31:
        switch (bank) {
        case 0x02:
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[495]) return func_06_4b15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[604]) return func_0f_4b24(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4B28: case 0x4B2D: case 0x4B2F:
        if (bank == 0x06) {
            if (!off[495]) return func_06_4b15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4B2B: case 0x4B2E: case 0x4B34: case 0x4B3D:
        switch (bank) {
        case 0x02:
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[604]) return func_0f_4b24(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4B37: case 0x4B3A: case 0x4B40:
        if (bank == 0x0F) {
            if (!off[604]) return func_0f_4b24(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4B72: case 0x4B75: case 0x4B77: case 0x4B7B: case 0x4B7E: case 0x4B80:
    case 0x4B83: case 0x4B84: case 0x4B85: case 0x4B87: case 0x4B89: case 0x4B8A:
    case 0x4B8E:
        switch (bank) {
        case 0x02:
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[493]) return func_06_4b72(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4B74: case 0x4B79: case 0x4B86: case 0x4B8C:
        if (bank == 0x06) {
            if (!off[493]) return func_06_4b72(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4B8F: case 0x4B92: case 0x4B94: case 0x4B98: case 0x4B9B: case 0x4B9F:
    case 0x4BA1: case 0x4BA2: case 0x4BA6: case 0x4BA8: case 0x4BAA:
        if (bank == 0x06) {
            if (!off[496]) return func_06_4b8f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4B91: case 0x4B96: case 0x4B9E: case 0x4BA0: case 0x4BA3: case 0x4BA5:
        switch (bank) {
        case 0x02:
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[496]) return func_06_4b8f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4BAB: case 0x4BAE: case 0x4BB0: case 0x4BB5: case 0x4BB7: case 0x4BB9:
        switch (bank) {
        case 0x02:
            if (!off[370]) return func_02_4abc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[489]) return func_06_4bab(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4BB1: case 0x4BB3: case 0x4BB4: case 0x4BBB: case 0x4BBD: case 0x4BBF:
    case 0x4BC1: case 0x4BC6: case 0x4BC9:
        if (bank == 0x06) {
            if (!off[489]) return func_06_4bab(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4BC0:
        if (bank == 0x02) {
            if (!off[372]) return func_02_4bc0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4BC3: case 0x4BC4: case 0x4BC7:
        switch (bank) {
        case 0x02:
            if (!off[372]) return func_02_4bc0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[489]) return func_06_4bab(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4BCA: case 0x4BCC: case 0x4BD4: case 0x4BD7: case 0x4BDA: case 0x4BDC:
    case 0x4BDE: case 0x4BE3: case 0x4BE6: case 0x4BE9: case 0x4BEB: case 0x4BEC:
    case 0x4BF0: case 0x4BF1: case 0x4BF3: case 0x4BF7: case 0x4BFB:
        if (bank == 0x06) {
            if (!off[494]) return func_06_4bca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4BCB: case 0x4BD1: case 0x4BD5: case 0x4BD8: case 0x4BDB: case 0x4BDD:
    case 0x4BDF: case 0x4BE2: case 0x4BE5: case 0x4BE8: case 0x4BEA: case 0x4BED:
    case 0x4BF2: case 0x4BF6: case 0x4BFA:
        if (bank == 0x02) {
            if (!off[371]) return func_02_4bcb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4BCE: case 0x4BCF: case 0x4BD2: case 0x4BD9: case 0x4BE0: case 0x4BEF:
    case 0x4BF5: case 0x4BF9: case 0x4BFD: case 0x4BFE:
        switch (bank) {
        case 0x02:
            if (!off[371]) return func_02_4bcb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[494]) return func_06_4bca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4C00: case 0x4C03: case 0x4C07: case 0x4C0D:
        if (bank == 0x06) {
            if (!off[494]) return func_06_4bca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4C01: case 0x4C05: case 0x4C0E:
        if (bank == 0x02) {
            if (!off[371]) return func_02_4bcb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4C02: case 0x4C06: case 0x4C08: case 0x4C0A: case 0x4C0B: case 0x4C0F:
        switch (bank) {
        case 0x02:
            if (!off[371]) return func_02_4bcb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[494]) return func_06_4bca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4C10: case 0x4C12: case 0x4C15: case 0x4C16: case 0x4C17: case 0x4C19:
    case 0x4C1A: case 0x4C1B: case 0x4C1D: case 0x4C1F: case 0x4C20: case 0x4C22:
    case 0x4C25: case 0x4C26: case 0x4C29: case 0x4C2C: case 0x4C2E: case 0x4C30:
    case 0x4C32: case 0x4C34: case 0x4C36: case 0x4C38: case 0x4C39: case 0x4C3F:
    case 0x4C41: case 0x4C42: case 0x4C44: case 0x4C45: case 0x4C47: case 0x4C49:
    case 0x4C4B: case 0x4C4C: case 0x4C4E: case 0x4C4F:
        if (bank == 0x06) {
            if (!off[497]) return func_06_4c10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4C13:
        switch (bank) {
        case 0x02:
            if (!off[371]) return func_02_4bcb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[497]) return func_06_4c10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4C14: case 0x4C18: case 0x4C1C:
        switch (bank) {
        case 0x02:
            if (!off[378]) return func_02_4c14(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[497]) return func_06_4c10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4C1E: case 0x4C21: case 0x4C23: case 0x4C24: case 0x4C27: case 0x4C28:
    case 0x4C2A: case 0x4C2B: case 0x4C2D: case 0x4C2F: case 0x4C31: case 0x4C33:
    case 0x4C35: case 0x4C37: case 0x4C3A: case 0x4C3B: case 0x4C3C: case 0x4C3D:
    case 0x4C3E: case 0x4C40: case 0x4C43: case 0x4C46: case 0x4C48: case 0x4C4A:
    case 0x4C4D: case 0x4C50: case 0x4C51: case 0x4C52: case 0x4C53: case 0x4C54:
    case 0x4C55: case 0x4C56: case 0x4C57: case 0x4C58: case 0x4C59: case 0x4C5A:
    case 0x4C5B: case 0x4C5C: case 0x4C5D: case 0x4C5E: case 0x4C5F: case 0x4C60:
    case 0x4C61: case 0x4C62: case 0x4C63: case 0x4C64: case 0x4C65: case 0x4C66:
    case 0x4C67: case 0x4C68: case 0x4C69: case 0x4C6A: case 0x4C6B: case 0x4C6C:
    case 0x4C6D: case 0x4C6E: case 0x4C6F: case 0x4C70: case 0x4C71: case 0x4C72:
    case 0x4C73: case 0x4C76:
        switch (bank) {
        case 0x02:
            if (!off[379]) return func_02_4c1e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[497]) return func_06_4c10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4C74: case 0x4C75: case 0x4C79: case 0x4C7A: case 0x4C7D: case 0x4C7E:
    case 0x4C81: case 0x4C82: case 0x4C84: case 0x4C85: case 0x4C88: case 0x4C8B:
    case 0x4C8C: case 0x4C90: case 0x4C91: case 0x4C93: case 0x4C95:
        if (bank == 0x02) {
            if (!off[379]) return func_02_4c1e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4C77: case 0x4C78: case 0x4C7B: case 0x4C7C: case 0x4C7F: case 0x4C80:
    case 0x4C83: case 0x4C86: case 0x4C87: case 0x4C89:
        switch (bank) {
        case 0x02:
            if (!off[379]) return func_02_4c1e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[498]) return func_06_4c77(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4C8A: case 0x4C8D: case 0x4C8F: case 0x4C94: case 0x4C97:
        switch (bank) {
        case 0x02:
            if (!off[379]) return func_02_4c1e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[499]) return func_06_4c8a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4C92: case 0x4C99: case 0x4C9C: case 0x4C9F:
        if (bank == 0x06) {
            if (!off[499]) return func_06_4c8a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4C9D:
        switch (bank) {
        case 0x02:
            if (!off[380]) return func_02_4c9d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[499]) return func_06_4c8a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4CA0: case 0x4CA4:
        if (bank == 0x02) {
            if (!off[380]) return func_02_4c9d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4CA2: case 0x4CA7:
        switch (bank) {
        case 0x02:
            if (!off[380]) return func_02_4c9d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[486]) return func_06_4ca2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4CA3: case 0x4CA6: case 0x4CAA: case 0x4CAC: case 0x4CAD: case 0x4CAF:
    case 0x4CB7: case 0x4CB8: case 0x4CBA: case 0x4CBD: case 0x4CC3: case 0x4CC6:
    case 0x4CC8: case 0x4CCA: case 0x4CCD: case 0x4CCF: case 0x4CD4: case 0x4CD8:
    case 0x4CDC:
        if (bank == 0x06) {
            if (!off[486]) return func_06_4ca2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4CA8: case 0x4CB1: case 0x4CB2: case 0x4CB6: case 0x4CBE: case 0x4CC0:
    case 0x4CC2:
        if (bank == 0x02) {
            if (!off[381]) return func_02_4ca8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4CAB: case 0x4CAE: case 0x4CB0: case 0x4CB3: case 0x4CB4: case 0x4CB9:
    case 0x4CBC: case 0x4CBF: case 0x4CC1: case 0x4CC4:
        switch (bank) {
        case 0x02:
            if (!off[381]) return func_02_4ca8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[486]) return func_06_4ca2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4CC5: case 0x4CC7: case 0x4CC9: case 0x4CCE: case 0x4CD2: case 0x4CDA:
    case 0x4CDD: case 0x4CE1: case 0x4CE3: case 0x4CE8: case 0x4CEA: case 0x4CEC:
    case 0x4CF1: case 0x4CF5: case 0x4CF7: case 0x4CFC: case 0x4CFE:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4CCC: case 0x4CD0: case 0x4CD3: case 0x4CD5: case 0x4CD6: case 0x4CD9:
    case 0x4CDB: case 0x4CDE: case 0x4CDF: case 0x4CE0: case 0x4CE2: case 0x4CE4:
    case 0x4CE6: case 0x4CE7: case 0x4CE9: case 0x4CEB: case 0x4CED: case 0x4CEF:
    case 0x4CF0: case 0x4CF2: case 0x4CF3: case 0x4CF6: case 0x4CF8: case 0x4CFA:
    case 0x4CFB: case 0x4CFD: case 0x4CFF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[486]) return func_06_4ca2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4D00: case 0x4D03: case 0x4D05: case 0x4D07: case 0x4D09: case 0x4D0C:
    case 0x4D10: case 0x4D11: case 0x4D14: case 0x4D15: case 0x4D1B: case 0x4D1E:
    case 0x4D2B: case 0x4D2D: case 0x4D34: case 0x4D37: case 0x4D3A: case 0x4D3D:
    case 0x4D3F: case 0x4D41: case 0x4D48: case 0x4D4C: case 0x4D4D: case 0x4D50:
    case 0x4D53: case 0x4D59: case 0x4D5C: case 0x4D5E: case 0x4D5F: case 0x4D62:
    case 0x4D64: case 0x4D65: case 0x4D67: case 0x4D69: case 0x4D6A: case 0x4D6D:
    case 0x4D70: case 0x4D72: case 0x4D74: case 0x4D79: case 0x4D7C: case 0x4D7D:
    case 0x4D82: case 0x4D84: case 0x4D88: case 0x4D8B: case 0x4D90: case 0x4D92:
    case 0x4D97: case 0x4D98: case 0x4D9D: case 0x4D9F: case 0x4DA4: case 0x4DAA:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4D01: case 0x4D04: case 0x4D06: case 0x4D0A: case 0x4D0B: case 0x4D0E:
    case 0x4D0F: case 0x4D12: case 0x4D13: case 0x4D17: case 0x4D18: case 0x4D19:
    case 0x4D1A: case 0x4D1D: case 0x4D1F: case 0x4D20: case 0x4D22: case 0x4D23:
    case 0x4D24: case 0x4D25: case 0x4D26: case 0x4D27: case 0x4D28:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[486]) return func_06_4ca2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4D02: case 0x4D08: case 0x4D0D: case 0x4D16: case 0x4D1C: case 0x4D21:
        if (bank == 0x06) {
            if (!off[486]) return func_06_4ca2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4D29: case 0x4D2C: case 0x4D2E: case 0x4D2F: case 0x4D31: case 0x4D32:
    case 0x4D33: case 0x4D36: case 0x4D38:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[500]) return func_06_4d29(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4D2A: case 0x4D35:
        if (bank == 0x06) {
            if (!off[500]) return func_06_4d29(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4D39: case 0x4D3B: case 0x4D3C: case 0x4D40: case 0x4D42: case 0x4D43:
    case 0x4D45: case 0x4D46: case 0x4D47: case 0x4D4A: case 0x4D4B: case 0x4D4E:
    case 0x4D4F: case 0x4D51: case 0x4D54: case 0x4D55: case 0x4D56: case 0x4D57:
    case 0x4D5A: case 0x4D5B: case 0x4D60: case 0x4D61: case 0x4D63: case 0x4D68:
    case 0x4D6B: case 0x4D6E: case 0x4D6F: case 0x4D73: case 0x4D75: case 0x4D76:
    case 0x4D77: case 0x4D78: case 0x4D7B: case 0x4D7E: case 0x4D7F: case 0x4D81:
    case 0x4D83: case 0x4D86: case 0x4D87: case 0x4D89: case 0x4D8A: case 0x4D8C:
    case 0x4D8D: case 0x4D8F: case 0x4D91: case 0x4D93: case 0x4D95: case 0x4D96:
    case 0x4D9A: case 0x4D9B: case 0x4D9C: case 0x4D9E: case 0x4DA0: case 0x4DA1:
    case 0x4DA3: case 0x4DA5: case 0x4DA6: case 0x4DA7: case 0x4DA9: case 0x4DAB:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[487]) return func_06_4d39(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4D3E: case 0x4D44: case 0x4D52: case 0x4D58: case 0x4D5D: case 0x4D66:
    case 0x4D71: case 0x4D7A: case 0x4D80: case 0x4D85: case 0x4D99:
        if (bank == 0x06) {
            if (!off[487]) return func_06_4d39(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4DAC: case 0x4DAE: case 0x4DAF: case 0x4DB0: case 0x4DB1: case 0x4DB2:
    case 0x4DB3: case 0x4DB4: case 0x4DB5: case 0x4DB7: case 0x4DB8: case 0x4DB9:
    case 0x4DBA: case 0x4DBB: case 0x4DBD: case 0x4DBE: case 0x4DBF: case 0x4DC0:
    case 0x4DC2: case 0x4DC3: case 0x4DC4: case 0x4DC5: case 0x4DC6: case 0x4DC7:
    case 0x4DC8: case 0x4DC9: case 0x4DCB: case 0x4DCC: case 0x4DCD: case 0x4DCE:
    case 0x4DCF: case 0x4DD1: case 0x4DD3: case 0x4DD4: case 0x4DD6: case 0x4DD7:
    case 0x4DD9: case 0x4DDB: case 0x4DDD: case 0x4DE3: case 0x4DE5: case 0x4DE8:
    case 0x4DED: case 0x4DEE: case 0x4DF0: case 0x4DF1: case 0x4DF3: case 0x4DF4:
    case 0x4DF6: case 0x4DF7: case 0x4DF9: case 0x4DFA: case 0x4DFC: case 0x4DFD:
    case 0x4DFE: case 0x4DFF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[501]) return func_06_4dac(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4DAD: case 0x4DB6: case 0x4DBC: case 0x4DC1: case 0x4DCA: case 0x4DD0:
    case 0x4DD2: case 0x4DD5: case 0x4DD8: case 0x4DDA: case 0x4DDC: case 0x4DDE:
    case 0x4DE0: case 0x4DE2: case 0x4DE7: case 0x4DEA: case 0x4DEB:
        if (bank == 0x06) {
            if (!off[501]) return func_06_4dac(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4DDF: case 0x4DE1: case 0x4DE6: case 0x4DE9: case 0x4DEC: case 0x4DF2:
    case 0x4DF5: case 0x4DFB:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[501]) return func_06_4dac(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[605]) return func_0f_4ddf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x4DE4: case 0x4DEF: case 0x4DF8:
        switch (bank) {
        case 0x06:
            if (!off[501]) return func_06_4dac(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[605]) return func_0f_4ddf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4e(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4E00: case 0x4E02: case 0x4E03: case 0x4E04: case 0x4E05: case 0x4E06:
    case 0x4E08: case 0x4E09: case 0x4E0A: case 0x4E0B: case 0x4E0D: case 0x4E0E:
    case 0x4E0F: case 0x4E10: case 0x4E11: case 0x4E12: case 0x4E13: case 0x4E14:
    case 0x4E16: case 0x4E17: case 0x4E18: case 0x4E19: case 0x4E1A: case 0x4E1C:
    case 0x4E1D: case 0x4E1E: case 0x4E1F: case 0x4E21: case 0x4E22: case 0x4E23:
    case 0x4E24: case 0x4E25: case 0x4E26: case 0x4E27: case 0x4E28: case 0x4E2A:
    case 0x4E2B: case 0x4E2C: case 0x4E2D: case 0x4E30: case 0x4E32: case 0x4E36:
    case 0x4E39: case 0x4E3C: case 0x4E3E: case 0x4E40: case 0x4E42:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[501]) return func_06_4dac(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x4E01: case 0x4E07: case 0x4E0C: case 0x4E15: case 0x4E1B: case 0x4E20:
    case 0x4E29: case 0x4E34:
        if (bank == 0x06) {
            if (!off[501]) return func_06_4dac(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4E2E: case 0x4E31: case 0x4E33: case 0x4E35: case 0x4E37: case 0x4E38:
    case 0x4E3A: case 0x4E3B: case 0x4E3F: case 0x4E41: case 0x4E44: case 0x4E45:
    case 0x4E46: case 0x4E47: case 0x4E49: case 0x4E4A: case 0x4E4B: case 0x4E4C:
    case 0x4E4D: case 0x4E4E: case 0x4E4F: case 0x4E50: case 0x4E52: case 0x4E53:
    case 0x4E54: case 0x4E55: case 0x4E56: case 0x4E58: case 0x4E59: case 0x4E5A:
    case 0x4E5B: case 0x4E5D: case 0x4E5E: case 0x4E5F: case 0x4E60: case 0x4E61:
    case 0x4E62: case 0x4E63: case 0x4E64: case 0x4E66: case 0x4E67: case 0x4E68:
    case 0x4E69: case 0x4E6A: case 0x4E6C: case 0x4E6D: case 0x4E6E: case 0x4E6F:
    case 0x4E71: case 0x4E72: case 0x4E73: case 0x4E74: case 0x4E75: case 0x4E76:
    case 0x4E77: case 0x4E78: case 0x4E7A: case 0x4E7B: case 0x4E7C: case 0x4E7D:
    case 0x4E7E: case 0x4E80: case 0x4E81: case 0x4E82: case 0x4E83: case 0x4E85:
    case 0x4E86: case 0x4E87: case 0x4E88: case 0x4E89: case 0x4E8A: case 0x4E8B:
    case 0x4E8C: case 0x4E8E: case 0x4E8F: case 0x4E90: case 0x4E91: case 0x4E92:
    case 0x4E94: case 0x4E95: case 0x4E96: case 0x4E97: case 0x4E99: case 0x4E9A:
    case 0x4E9B: case 0x4E9C: case 0x4E9D: case 0x4E9E: case 0x4E9F: case 0x4EA0:
    case 0x4EA2: case 0x4EA3: case 0x4EA4: case 0x4EA5: case 0x4EA6: case 0x4EA8:
    case 0x4EA9: case 0x4EAA: case 0x4EAB: case 0x4EAD: case 0x4EAE: case 0x4EAF:
    case 0x4EB0: case 0x4EB1: case 0x4EB2: case 0x4EB3: case 0x4EB4: case 0x4EB6:
    case 0x4EB7: case 0x4EB8: case 0x4EB9: case 0x4EBA: case 0x4EBC: case 0x4EBD:
    case 0x4EBE: case 0x4EBF: case 0x4EC1: case 0x4EC2: case 0x4EC3: case 0x4EC4:
    case 0x4EC5: case 0x4EC6: case 0x4EC7: case 0x4EC8: case 0x4ECA: case 0x4ECB:
    case 0x4ECC: case 0x4ECD: case 0x4ECE: case 0x4ED0: case 0x4ED1: case 0x4ED2:
    case 0x4ED3: case 0x4ED5: case 0x4ED6: case 0x4ED7: case 0x4ED8: case 0x4ED9:
    case 0x4EDA: case 0x4EDB: case 0x4EDC: case 0x4EDE: case 0x4EDF: case 0x4EE0:
    case 0x4EE1: case 0x4EE2: case 0x4EE4: case 0x4EE5: case 0x4EE7: case 0x4EE9:
    case 0x4EEA: case 0x4EEC: case 0x4EEE: case 0x4EF0: case 0x4EF1: case 0x4EF3:
    case 0x4EF6: case 0x4EF8: case 0x4EFA: case 0x4EFD: case 0x4EFF:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4f(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x4F01: case 0x4F03: case 0x4F04: case 0x4F06: case 0x4F07: case 0x4F0A:
    case 0x4F0B: case 0x4F0C: case 0x4F0D: case 0x4F0F: case 0x4F10: case 0x4F11:
    case 0x4F12: case 0x4F13: case 0x4F14: case 0x4F15: case 0x4F16: case 0x4F18:
    case 0x4F19: case 0x4F1A: case 0x4F1B: case 0x4F1C: case 0x4F1E: case 0x4F1F:
    case 0x4F20: case 0x4F21: case 0x4F23: case 0x4F24: case 0x4F25: case 0x4F26:
    case 0x4F27: case 0x4F28: case 0x4F29: case 0x4F2A: case 0x4F2C: case 0x4F2D:
    case 0x4F2E: case 0x4F2F: case 0x4F30: case 0x4F32: case 0x4F33: case 0x4F34:
    case 0x4F35: case 0x4F37: case 0x4F38: case 0x4F39: case 0x4F3A: case 0x4F3B:
    case 0x4F3C: case 0x4F3D: case 0x4F3E: case 0x4F40: case 0x4F41: case 0x4F42:
    case 0x4F43: case 0x4F44: case 0x4F46: case 0x4F48: case 0x4F4B: case 0x4F4D:
    case 0x4F4F: case 0x4F50: case 0x4F52: case 0x4F55: case 0x4F56: case 0x4F58:
    case 0x4F5B: case 0x4F5C: case 0x4F5F: case 0x4F61: case 0x4F62: case 0x4F64:
    case 0x4F65: case 0x4F66: case 0x4F68: case 0x4F69: case 0x4F6A: case 0x4F6B:
    case 0x4F6C: case 0x4F6E: case 0x4F6F: case 0x4F70: case 0x4F71: case 0x4F73:
    case 0x4F74: case 0x4F75: case 0x4F76: case 0x4F77: case 0x4F78: case 0x4F79:
    case 0x4F7A: case 0x4F7C: case 0x4F7D: case 0x4F7E: case 0x4F7F: case 0x4F80:
    case 0x4F82: case 0x4F83: case 0x4F84: case 0x4F85: case 0x4F87: case 0x4F88:
    case 0x4F89: case 0x4F8A: case 0x4F8B: case 0x4F8C: case 0x4F8D: case 0x4F8E:
    case 0x4F90: case 0x4F91: case 0x4F92: case 0x4F93: case 0x4F94: case 0x4F96:
    case 0x4F97: case 0x4F98: case 0x4F99: case 0x4F9B: case 0x4F9C: case 0x4F9D:
    case 0x4F9E: case 0x4F9F: case 0x4FA0: case 0x4FA1: case 0x4FA2: case 0x4FA4:
    case 0x4FA5: case 0x4FA6: case 0x4FA7: case 0x4FA8: case 0x4FAA: case 0x4FAB:
    case 0x4FAC: case 0x4FAD: case 0x4FAF: case 0x4FB0: case 0x4FB1: case 0x4FB2:
    case 0x4FB3: case 0x4FB4: case 0x4FB5: case 0x4FB6: case 0x4FB8: case 0x4FB9:
    case 0x4FBA: case 0x4FBB: case 0x4FBC: case 0x4FBE: case 0x4FBF: case 0x4FC0:
    case 0x4FC1: case 0x4FC3: case 0x4FC4: case 0x4FC5: case 0x4FC6: case 0x4FC7:
    case 0x4FC8: case 0x4FC9: case 0x4FCA: case 0x4FCC: case 0x4FCD: case 0x4FCE:
    case 0x4FCF: case 0x4FD0: case 0x4FD2: case 0x4FD3: case 0x4FD4: case 0x4FD5:
    case 0x4FD7: case 0x4FD8: case 0x4FD9: case 0x4FDA: case 0x4FDB: case 0x4FDC:
    case 0x4FDD: case 0x4FDE: case 0x4FE0: case 0x4FE1: case 0x4FE2: case 0x4FE3:
    case 0x4FE4: case 0x4FE6: case 0x4FE7: case 0x4FE8: case 0x4FE9: case 0x4FEB:
    case 0x4FEC: case 0x4FED: case 0x4FEE: case 0x4FEF: case 0x4FF0: case 0x4FF1:
    case 0x4FF2: case 0x4FF4: case 0x4FF5: case 0x4FF6: case 0x4FF7: case 0x4FF8:
    case 0x4FFA: case 0x4FFC: case 0x4FFD: case 0x4FFF:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x4F47: case 0x4F49: case 0x4F4C: case 0x4F4E: case 0x4F51: case 0x4F54:
    case 0x4F57: case 0x4F5A: case 0x4F5D: case 0x4F60: case 0x4F63:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[606]) return func_0f_4f47(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_50(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5000: case 0x5002: case 0x5004: case 0x5006: case 0x5008: case 0x500A:
    case 0x500C: case 0x500E: case 0x500F: case 0x5011: case 0x5012: case 0x5015:
    case 0x5016: case 0x5017: case 0x5018: case 0x501A: case 0x501B: case 0x501C:
    case 0x501D: case 0x501E: case 0x501F: case 0x5020: case 0x5021: case 0x5023:
    case 0x5024: case 0x5025: case 0x5026: case 0x5027: case 0x5029: case 0x502A:
    case 0x502B: case 0x502C: case 0x502E: case 0x502F: case 0x5030: case 0x5031:
    case 0x5032: case 0x5033: case 0x5034: case 0x5035: case 0x5037: case 0x5038:
    case 0x5039: case 0x503A: case 0x503B: case 0x503D: case 0x503E: case 0x503F:
    case 0x5040: case 0x5042: case 0x5043: case 0x5044: case 0x5045: case 0x5046:
    case 0x5047: case 0x5048: case 0x5049: case 0x504B: case 0x504C: case 0x504D:
    case 0x504E: case 0x504F: case 0x5051: case 0x5052: case 0x5053: case 0x5054:
    case 0x5056: case 0x5057: case 0x5058: case 0x5059: case 0x505A: case 0x505B:
    case 0x505C: case 0x505D: case 0x505F: case 0x5060: case 0x5061: case 0x5062:
    case 0x5063: case 0x5065: case 0x5066: case 0x5067: case 0x5068: case 0x506A:
    case 0x506B: case 0x506C: case 0x506D: case 0x506E: case 0x506F: case 0x5070:
    case 0x5071: case 0x5073: case 0x5074: case 0x5075: case 0x5076: case 0x5077:
    case 0x5079: case 0x507A: case 0x507B: case 0x507C: case 0x507E: case 0x507F:
    case 0x5080: case 0x5081: case 0x5082: case 0x5083: case 0x5084: case 0x5085:
    case 0x5087: case 0x5088: case 0x5089: case 0x508A: case 0x508B: case 0x508D:
    case 0x508E: case 0x508F: case 0x5090: case 0x5092: case 0x5093: case 0x5094:
    case 0x5095: case 0x5096: case 0x5097: case 0x5098: case 0x5099: case 0x509B:
    case 0x509C: case 0x509D: case 0x509E: case 0x509F: case 0x50A1: case 0x50A2:
    case 0x50A3: case 0x50A4: case 0x50A6: case 0x50A7: case 0x50A8: case 0x50A9:
    case 0x50AA: case 0x50AB: case 0x50AC: case 0x50AD: case 0x50AF: case 0x50B0:
    case 0x50B1: case 0x50B2: case 0x50B3: case 0x50B5: case 0x50B6: case 0x50B7:
    case 0x50B8: case 0x50BA: case 0x50BB: case 0x50BC: case 0x50BD: case 0x50BE:
    case 0x50BF: case 0x50C0: case 0x50C1: case 0x50C3: case 0x50C4: case 0x50C5:
    case 0x50C6: case 0x50C7: case 0x50C9: case 0x50CA: case 0x50CB: case 0x50CC:
    case 0x50CE: case 0x50CF: case 0x50D0: case 0x50D1: case 0x50D2: case 0x50D3:
    case 0x50D4: case 0x50D5: case 0x50D7: case 0x50D8: case 0x50D9: case 0x50DA:
    case 0x50DB: case 0x50DD: case 0x50DE: case 0x50DF: case 0x50E0: case 0x50E2:
    case 0x50E3: case 0x50E4: case 0x50E5: case 0x50E6: case 0x50E7: case 0x50E8:
    case 0x50E9: case 0x50EB: case 0x50EC: case 0x50ED: case 0x50EE: case 0x50EF:
    case 0x50F1: case 0x50F4: case 0x50F7: case 0x50F9: case 0x50FB: case 0x50FD:
    case 0x50FF:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x50F2: case 0x50F3: case 0x50F6: case 0x50F8: case 0x50FA: case 0x50FC:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[506]) return func_06_50f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x50F5: case 0x50FE:
        if (bank == 0x06) {
            if (!off[506]) return func_06_50f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_51(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5100: case 0x5103: case 0x5106: case 0x5108: case 0x510A: case 0x510D:
    case 0x5111: case 0x5112: case 0x5119: case 0x5120: case 0x5122: case 0x5125:
    case 0x512B: case 0x512F: case 0x5131: case 0x5133: case 0x5135: case 0x5137:
    case 0x5139: case 0x513C: case 0x5140: case 0x5144: case 0x5145: case 0x5147:
    case 0x5149: case 0x514A: case 0x514C: case 0x514E: case 0x514F: case 0x5153:
    case 0x5156: case 0x5158: case 0x515A: case 0x515B: case 0x515D: case 0x515E:
    case 0x5162: case 0x5168: case 0x5169: case 0x516B: case 0x516C: case 0x516F:
    case 0x5172: case 0x5175: case 0x5178: case 0x517A: case 0x517C: case 0x517E:
    case 0x5181: case 0x5184: case 0x5185: case 0x5187: case 0x5188: case 0x518A:
    case 0x518B: case 0x518F: case 0x5192: case 0x5195: case 0x5196: case 0x5198:
    case 0x5199: case 0x519E: case 0x519F: case 0x51A1: case 0x51A4: case 0x51A5:
    case 0x51A7: case 0x51AB: case 0x51AD: case 0x51B2: case 0x51B3: case 0x51B7:
    case 0x51B8: case 0x51BA: case 0x51BC: case 0x51C0: case 0x51C1: case 0x51C3:
    case 0x51C5: case 0x51C7: case 0x51C9: case 0x51CB: case 0x51CE: case 0x51D0:
    case 0x51D2: case 0x51D8: case 0x51DA: case 0x51DF: case 0x51E1: case 0x51E2:
    case 0x51E4: case 0x51EA: case 0x51EF: case 0x51F2: case 0x51F7: case 0x51F9:
    case 0x51FB: case 0x51FD:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5101: case 0x5102: case 0x5105: case 0x510B: case 0x510F:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[506]) return func_06_50f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5107: case 0x5109: case 0x510E:
        if (bank == 0x06) {
            if (!off[506]) return func_06_50f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5110: case 0x5118: case 0x511A: case 0x5121: case 0x512A: case 0x5134:
    case 0x5143: case 0x5146: case 0x5150: case 0x5155: case 0x515F: case 0x516E:
    case 0x517D: case 0x518C: case 0x519D: case 0x51A0: case 0x51AC: case 0x51AF:
    case 0x51B9: case 0x51BB: case 0x51C8: case 0x51CA: case 0x51D7: case 0x51D9:
    case 0x51DC: case 0x51E8: case 0x51F8: case 0x51FA: case 0x51FC:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5114: case 0x5117: case 0x511B: case 0x511E: case 0x5124: case 0x5127:
    case 0x5128: case 0x512C: case 0x512E: case 0x5130: case 0x5132: case 0x5136:
    case 0x5138: case 0x513A: case 0x513B: case 0x513D: case 0x513E: case 0x513F:
    case 0x5142: case 0x5148: case 0x514B: case 0x514D: case 0x5151: case 0x5154:
    case 0x5157: case 0x5159: case 0x515C: case 0x5160: case 0x5163: case 0x5165:
    case 0x5166: case 0x5167: case 0x516A: case 0x516D: case 0x5171: case 0x5174:
    case 0x5176: case 0x5177: case 0x5179: case 0x517B: case 0x5180: case 0x5183:
    case 0x5186: case 0x5189: case 0x518D: case 0x5190: case 0x5193: case 0x5194:
    case 0x5197: case 0x519A: case 0x519C: case 0x51A2: case 0x51A3: case 0x51A6:
    case 0x51A8: case 0x51A9: case 0x51AE: case 0x51B0: case 0x51B1: case 0x51B4:
    case 0x51B5: case 0x51B6: case 0x51BD: case 0x51BF: case 0x51C2: case 0x51C4:
    case 0x51C6: case 0x51CC: case 0x51CF: case 0x51D1: case 0x51D3: case 0x51D4:
    case 0x51D5: case 0x51D6: case 0x51DB: case 0x51DD: case 0x51DE: case 0x51E0:
    case 0x51E3: case 0x51E5: case 0x51E7: case 0x51E9: case 0x51EC: case 0x51ED:
    case 0x51F0: case 0x51F3: case 0x51F5: case 0x51FF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_52(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5201: case 0x5204: case 0x5208: case 0x5210: case 0x5213: case 0x5215:
    case 0x521B: case 0x5222: case 0x5224: case 0x5225: case 0x5227: case 0x5229:
    case 0x522E: case 0x5231: case 0x5234: case 0x5235: case 0x5237: case 0x5239:
    case 0x523A: case 0x523D: case 0x5240: case 0x5243: case 0x5244: case 0x5246:
    case 0x5247: case 0x5249: case 0x524A: case 0x524C: case 0x524F: case 0x5252:
    case 0x5253: case 0x5255: case 0x5256: case 0x5258: case 0x5259: case 0x525B:
    case 0x525E: case 0x5261: case 0x5262: case 0x5264: case 0x5265: case 0x5267:
    case 0x526A: case 0x526D: case 0x5270: case 0x5271: case 0x5273: case 0x5276:
    case 0x5277: case 0x5279: case 0x527E: case 0x527F: case 0x5283: case 0x5285:
    case 0x528B: case 0x528E: case 0x5290: case 0x5293: case 0x5295: case 0x5297:
    case 0x5299: case 0x529F: case 0x52A1: case 0x52A6: case 0x52A8: case 0x52A9:
    case 0x52AC: case 0x52AD: case 0x52AF: case 0x52B0: case 0x52B2: case 0x52B5:
    case 0x52B7: case 0x52BB: case 0x52BC: case 0x52BE: case 0x52C0: case 0x52C7:
    case 0x52C9: case 0x52CF: case 0x52D6: case 0x52D7: case 0x52D9: case 0x52DE:
    case 0x52E0: case 0x52E3: case 0x52E5: case 0x52E9: case 0x52F1: case 0x52F4:
    case 0x52F6: case 0x52FE:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5202: case 0x5205: case 0x520B: case 0x520D: case 0x520F: case 0x5212:
    case 0x5216: case 0x5218: case 0x5219: case 0x521C: case 0x521F: case 0x5221:
    case 0x5226: case 0x5228: case 0x522A: case 0x522B: case 0x522C: case 0x5230:
    case 0x5233: case 0x5236: case 0x5238: case 0x523B: case 0x523F: case 0x5242:
    case 0x5245: case 0x5248: case 0x524E: case 0x5251: case 0x5254: case 0x5257:
    case 0x525D: case 0x5260: case 0x5263: case 0x5266: case 0x5268: case 0x526C:
    case 0x526F: case 0x5272: case 0x5274: case 0x5275: case 0x527B: case 0x527C:
    case 0x5280: case 0x5281: case 0x5282: case 0x5284: case 0x5286: case 0x5288:
    case 0x528A: case 0x528D: case 0x528F: case 0x5291: case 0x5292: case 0x5294:
    case 0x529A: case 0x529C: case 0x529D: case 0x529E: case 0x52A0: case 0x52A2:
    case 0x52A3: case 0x52A4: case 0x52AB: case 0x52AE: case 0x52B1: case 0x52B3:
    case 0x52B8: case 0x52BA: case 0x52BD: case 0x52BF: case 0x52C1: case 0x52C2:
    case 0x52C4: case 0x52C6: case 0x52CA: case 0x52CB: case 0x52CD: case 0x52D0:
    case 0x52D2: case 0x52D4: case 0x52DC: case 0x52E7: case 0x52EA: case 0x52EC:
    case 0x52ED: case 0x52F0: case 0x52F2: case 0x52F3: case 0x52F5: case 0x52F7:
    case 0x52F9: case 0x52FB: case 0x52FC: case 0x52FF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5203: case 0x521E: case 0x522F: case 0x523E: case 0x5241: case 0x524B:
    case 0x525A: case 0x5269: case 0x526E: case 0x5278: case 0x527A: case 0x527D:
    case 0x5296: case 0x5298: case 0x529B: case 0x52A5: case 0x52A7: case 0x52AA:
    case 0x52B6: case 0x52C8: case 0x52CC: case 0x52CE: case 0x52D3: case 0x52D5:
    case 0x52D8: case 0x52DB: case 0x52DF: case 0x52E2: case 0x52E4:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5207: case 0x5220: case 0x5223:
        switch (bank) {
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[607]) return func_0f_5207(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5209: case 0x5214: case 0x5217: case 0x521A:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[607]) return func_0f_5207(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x520C: case 0x520E: case 0x521D:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[607]) return func_0f_5207(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5211:
        if (bank == 0x0F) {
            if (!off[607]) return func_0f_5207(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_53(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5300: case 0x5303: case 0x5306: case 0x530B: case 0x530E: case 0x530F:
    case 0x5311: case 0x5313: case 0x531A: case 0x531D: case 0x5320: case 0x5322:
    case 0x5324: case 0x5326: case 0x5329: case 0x532B: case 0x532C: case 0x532F:
    case 0x5331: case 0x5332: case 0x5337: case 0x533A: case 0x533D: case 0x533F:
    case 0x5340: case 0x5342: case 0x5344: case 0x5346: case 0x534B: case 0x534C:
    case 0x534E: case 0x534F: case 0x5353: case 0x5356: case 0x5359: case 0x535A:
    case 0x535D: case 0x535E: case 0x5362: case 0x5365: case 0x5367: case 0x5368:
    case 0x536B: case 0x536C: case 0x536D: case 0x536F: case 0x5373: case 0x5376:
    case 0x5377: case 0x5378: case 0x537B: case 0x537C: case 0x5382: case 0x5383:
    case 0x5386: case 0x5387: case 0x538A: case 0x538C: case 0x538D: case 0x5392:
    case 0x5394: case 0x5395: case 0x5398: case 0x5399: case 0x539A: case 0x539C:
    case 0x53A1: case 0x53A7: case 0x53A9: case 0x53AC: case 0x53B0: case 0x53B2:
    case 0x53B6: case 0x53B8: case 0x53BB: case 0x53C0: case 0x53C1: case 0x53C2:
    case 0x53C5: case 0x53C6: case 0x53CA: case 0x53CD: case 0x53CE: case 0x53D1:
    case 0x53D3: case 0x53D5: case 0x53D7: case 0x53DA: case 0x53DC: case 0x53DF:
    case 0x53E2: case 0x53E3: case 0x53E6: case 0x53E8: case 0x53EB: case 0x53EE:
    case 0x53F1: case 0x53F7: case 0x53FA: case 0x53FC: case 0x53FE:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5301: case 0x5302: case 0x5304: case 0x5305: case 0x5308: case 0x530A:
    case 0x530D: case 0x5310: case 0x5312: case 0x5314: case 0x5315: case 0x5317:
    case 0x5319: case 0x531C: case 0x531E: case 0x531F: case 0x5321: case 0x5323:
    case 0x5328: case 0x532D: case 0x532E: case 0x5330: case 0x5333: case 0x5335:
    case 0x5338: case 0x533B: case 0x533C: case 0x533E: case 0x5341: case 0x5347:
    case 0x5349: case 0x534A: case 0x534D: case 0x5350: case 0x5351: case 0x5355:
    case 0x5358: case 0x535B: case 0x535C: case 0x535F: case 0x5360: case 0x5364:
    case 0x5369: case 0x536A: case 0x536E: case 0x5371: case 0x5374: case 0x5379:
    case 0x537A: case 0x537D: case 0x537E: case 0x5380: case 0x5385: case 0x5388:
    case 0x5389: case 0x538B: case 0x538F: case 0x5391: case 0x5396: case 0x5397:
    case 0x539B: case 0x539E: case 0x53A0: case 0x53A3: case 0x53A4: case 0x53A6:
    case 0x53AA: case 0x53AE: case 0x53B4: case 0x53B9: case 0x53BC: case 0x53BF:
    case 0x53C3: case 0x53C4: case 0x53C8: case 0x53CB: case 0x53CF: case 0x53D0:
    case 0x53D2: case 0x53D4: case 0x53D9: case 0x53DD: case 0x53DE: case 0x53E0:
    case 0x53E1: case 0x53E4: case 0x53E9: case 0x53EC: case 0x53ED: case 0x53EF:
    case 0x53F0: case 0x53F2: case 0x53F3: case 0x53F5: case 0x53F8: case 0x53FB:
    case 0x53FD: case 0x53FF:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5307: case 0x5309: case 0x5316: case 0x5318: case 0x5334: case 0x5339:
    case 0x5348: case 0x5352: case 0x5361: case 0x5366: case 0x5372: case 0x537F:
    case 0x5390: case 0x5393: case 0x539F: case 0x53A2: case 0x53A5: case 0x53A8:
    case 0x53AD: case 0x53B5: case 0x53BA: case 0x53BD: case 0x53BE: case 0x53C7:
    case 0x53F4:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_54(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5400: case 0x5402: case 0x5406: case 0x5409: case 0x540B: case 0x540C:
    case 0x540F: case 0x5411: case 0x5416: case 0x5418: case 0x541A: case 0x541C:
    case 0x541E: case 0x5420: case 0x5422: case 0x5427: case 0x542A: case 0x542D:
    case 0x542E: case 0x5431: case 0x5434: case 0x5436: case 0x5438: case 0x543A:
    case 0x543C: case 0x543E: case 0x5440: case 0x5442: case 0x5443: case 0x5446:
    case 0x5447: case 0x544A: case 0x544D: case 0x5451: case 0x5452: case 0x5455:
    case 0x5458: case 0x5459: case 0x545B: case 0x545E: case 0x5460: case 0x5461:
    case 0x5463: case 0x5466: case 0x5469: case 0x546B: case 0x546D: case 0x5470:
    case 0x5473: case 0x5474: case 0x5478: case 0x5479: case 0x547B: case 0x547D:
    case 0x547F: case 0x5482: case 0x5485: case 0x5487: case 0x5488: case 0x548B:
    case 0x5491: case 0x5495: case 0x5497: case 0x5499: case 0x549C: case 0x549D:
    case 0x54A0: case 0x54A2: case 0x54A3: case 0x54A4: case 0x54A5: case 0x54A6:
    case 0x54A9: case 0x54AB: case 0x54AF: case 0x54B1: case 0x54B2: case 0x54B3:
    case 0x54B4: case 0x54B6: case 0x54B7: case 0x54B8: case 0x54B9: case 0x54BC:
    case 0x54BD: case 0x54C3: case 0x54C4: case 0x54C5: case 0x54C7: case 0x54C8:
    case 0x54CA: case 0x54CB: case 0x54CD: case 0x54CE: case 0x54D1: case 0x54D2:
    case 0x54D3: case 0x54D5: case 0x54D7: case 0x54D8: case 0x54D9: case 0x54DA:
    case 0x54DB: case 0x54DE: case 0x54DF: case 0x54E0: case 0x54E1: case 0x54E4:
    case 0x54E5: case 0x54E6: case 0x54E7: case 0x54E9: case 0x54EA: case 0x54EB:
    case 0x54EC: case 0x54EE: case 0x54EF: case 0x54F0: case 0x54F2: case 0x54F4:
    case 0x54F5: case 0x54F6: case 0x54F8: case 0x54F9: case 0x54FA: case 0x54FB:
    case 0x54FE: case 0x54FF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5401: case 0x5404: case 0x5407: case 0x540A: case 0x540D: case 0x540E:
    case 0x5410: case 0x5413: case 0x5415: case 0x5419: case 0x541B: case 0x541D:
    case 0x541F: case 0x5424: case 0x5425: case 0x5428: case 0x5429: case 0x542B:
    case 0x542C: case 0x542F: case 0x5433: case 0x5437: case 0x5439: case 0x543B:
    case 0x543D: case 0x5445: case 0x5448: case 0x5449: case 0x544B: case 0x544C:
    case 0x544F: case 0x5454: case 0x5456: case 0x5457: case 0x545A: case 0x545C:
    case 0x5464: case 0x5465: case 0x5467: case 0x5468: case 0x546A: case 0x546F:
    case 0x5472: case 0x5476: case 0x5480: case 0x548D: case 0x548E: case 0x5490:
    case 0x5494: case 0x5496: case 0x549A: case 0x549B: case 0x549E: case 0x549F:
    case 0x54A8: case 0x54AA: case 0x54AD: case 0x54AE: case 0x54B0: case 0x54BA:
    case 0x54BE: case 0x54BF: case 0x54C1: case 0x54C2: case 0x54C6: case 0x54CC:
    case 0x54D0: case 0x54D6: case 0x54DC: case 0x54E2: case 0x54ED: case 0x54F3:
    case 0x54FD:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5403: case 0x5412: case 0x5414: case 0x5423: case 0x5426: case 0x5432:
    case 0x544E: case 0x546E: case 0x5475: case 0x547A: case 0x547E: case 0x5481:
    case 0x5483: case 0x5486: case 0x5489: case 0x548A: case 0x548C: case 0x548F:
    case 0x5492: case 0x5498: case 0x54A1: case 0x54AC: case 0x54B5: case 0x54C0:
    case 0x54C9: case 0x54CF: case 0x54D4: case 0x54DD: case 0x54E3: case 0x54F1:
    case 0x54FC:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_55(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5500: case 0x5501: case 0x5502: case 0x5504: case 0x5506: case 0x5507:
    case 0x5508: case 0x550A: case 0x550C: case 0x550D: case 0x550E: case 0x5511:
    case 0x5512: case 0x5513: case 0x5515: case 0x5516: case 0x5517: case 0x5518:
    case 0x551B: case 0x551C: case 0x551D: case 0x5520: case 0x5521: case 0x5522:
    case 0x5523: case 0x5525: case 0x5526: case 0x5527: case 0x5528: case 0x5529:
    case 0x552B: case 0x552C: case 0x552E: case 0x552F: case 0x5531: case 0x5532:
    case 0x5534: case 0x5535: case 0x5537: case 0x5539: case 0x553A: case 0x553C:
    case 0x553D: case 0x553E: case 0x553F: case 0x5540: case 0x5542: case 0x5543:
    case 0x5544: case 0x5546: case 0x5548: case 0x5549: case 0x554A: case 0x554D:
    case 0x554E: case 0x554F: case 0x5550: case 0x5552: case 0x5553: case 0x5554:
    case 0x5556: case 0x5558: case 0x5559: case 0x555A: case 0x555C: case 0x555E:
    case 0x555F: case 0x5561: case 0x5563: case 0x5564: case 0x5565: case 0x5566:
    case 0x5567: case 0x556A: case 0x556B: case 0x556D: case 0x556E: case 0x5570:
    case 0x5571: case 0x5573: case 0x5575: case 0x5576: case 0x5577: case 0x5579:
    case 0x557A: case 0x557B: case 0x557C: case 0x557F: case 0x5580: case 0x5581:
    case 0x5582: case 0x5586: case 0x5587: case 0x558A: case 0x558C: case 0x558E:
    case 0x5590: case 0x5592: case 0x5594: case 0x5596: case 0x55A6: case 0x55A8:
    case 0x55AA: case 0x55AE: case 0x55B5: case 0x55B8: case 0x55BD: case 0x55C1:
    case 0x55C8: case 0x55C9: case 0x55CE: case 0x55CF: case 0x55D5: case 0x55D6:
    case 0x55D8: case 0x55D9: case 0x55DC: case 0x55E0: case 0x55E9: case 0x55EB:
    case 0x55EC: case 0x55F1: case 0x55F2: case 0x55F5: case 0x55F7: case 0x55F8:
    case 0x55FA: case 0x55FB: case 0x55FD:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5503: case 0x5509: case 0x550F: case 0x5514: case 0x551A: case 0x551E:
    case 0x552A: case 0x5530: case 0x5536: case 0x553B: case 0x5545: case 0x554B:
    case 0x5551: case 0x5557: case 0x555D: case 0x5562: case 0x5568: case 0x556C:
    case 0x5572: case 0x5578: case 0x557E: case 0x5584: case 0x5589: case 0x5599:
    case 0x55B0: case 0x55CC: case 0x55D2: case 0x55DD: case 0x55E1: case 0x55F9:
    case 0x55FE:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5505: case 0x550B: case 0x5510: case 0x5519: case 0x551F: case 0x552D:
    case 0x5533: case 0x5538: case 0x5547: case 0x554C: case 0x5555: case 0x555B:
    case 0x5560: case 0x5569: case 0x556F: case 0x5574: case 0x557D: case 0x5583:
    case 0x5585: case 0x5588: case 0x558B: case 0x558D: case 0x5591: case 0x5595:
    case 0x5597: case 0x559A: case 0x559D: case 0x559E: case 0x55AC: case 0x55B2:
    case 0x55B7: case 0x55FC:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5598: case 0x559B: case 0x559C: case 0x55A0: case 0x55A1: case 0x55A2:
    case 0x55A4: case 0x55A7: case 0x55A9: case 0x55AD: case 0x55AF: case 0x55B1:
    case 0x55B3: case 0x55B4:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[437]) return func_03_5598(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x559F: case 0x55A5: case 0x55AB:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[437]) return func_03_5598(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x55A3:
        switch (bank) {
        case 0x03:
            if (!off[437]) return func_03_5598(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x55B6: case 0x55BA:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[438]) return func_03_55b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x55B9: case 0x55BB: case 0x55BC: case 0x55BE: case 0x55BF: case 0x55C2:
    case 0x55C3: case 0x55C4: case 0x55C5: case 0x55C7: case 0x55CA: case 0x55CD:
    case 0x55D0: case 0x55D1: case 0x55D3:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[438]) return func_03_55b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x55C0:
        if (bank == 0x03) {
            if (!off[438]) return func_03_55b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x55CB: case 0x55D4:
        switch (bank) {
        case 0x03:
            if (!off[438]) return func_03_55b6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x55D7: case 0x55E7: case 0x55ED:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[439]) return func_03_55d7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x55DA: case 0x55DF: case 0x55E8: case 0x55EE:
        switch (bank) {
        case 0x03:
            if (!off[439]) return func_03_55d7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x55DB: case 0x55DE: case 0x55E2: case 0x55E3: case 0x55E4: case 0x55E5:
    case 0x55E6: case 0x55EA: case 0x55EF: case 0x55F0: case 0x55F4: case 0x55F6:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[439]) return func_03_55d7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x55F3:
        if (bank == 0x03) {
            if (!off[439]) return func_03_55d7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x55FF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[440]) return func_03_55ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_56(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5600: case 0x5601: case 0x560F: case 0x5611: case 0x5612: case 0x5615:
    case 0x5617: case 0x5618: case 0x561E: case 0x561F: case 0x5621: case 0x5622:
    case 0x5626: case 0x5629: case 0x5632: case 0x5634: case 0x563A: case 0x5640:
    case 0x5642: case 0x5644: case 0x5645: case 0x5646: case 0x5648: case 0x5649:
    case 0x564A: case 0x564B: case 0x564D: case 0x564E: case 0x564F: case 0x5653:
    case 0x5658: case 0x565E: case 0x565F: case 0x5681: case 0x568D: case 0x5699:
    case 0x56B2: case 0x56B5: case 0x56B7: case 0x56B9: case 0x56BC: case 0x56C0:
    case 0x56C2: case 0x56C4: case 0x56C5: case 0x56DC: case 0x56EA: case 0x56EC:
    case 0x56FA:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5602: case 0x5607: case 0x5610: case 0x5616:
        switch (bank) {
        case 0x03:
            if (!off[440]) return func_03_55ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5603: case 0x5605: case 0x5606: case 0x5609: case 0x560A: case 0x560B:
    case 0x560C: case 0x560D: case 0x5613: case 0x5619: case 0x561C: case 0x561D:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[440]) return func_03_55ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5604: case 0x5608: case 0x5625: case 0x5635: case 0x563B: case 0x5641:
    case 0x5647: case 0x566E: case 0x5695: case 0x56A4: case 0x56C9: case 0x56D5:
    case 0x56E4: case 0x56F6:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x560E: case 0x5614: case 0x561A:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[440]) return func_03_55ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x561B: case 0x562A: case 0x563E: case 0x5643: case 0x5657: case 0x5691:
    case 0x569C: case 0x56A1: case 0x56A3: case 0x56AF: case 0x56D1: case 0x56EE:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5620: case 0x562B:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[441]) return func_03_5620(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5623: case 0x5627: case 0x5628: case 0x562C: case 0x562D: case 0x562E:
    case 0x5630: case 0x5631: case 0x5633: case 0x5636: case 0x5637: case 0x5639:
    case 0x563C: case 0x563D: case 0x563F:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[441]) return func_03_5620(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5624: case 0x5638:
        switch (bank) {
        case 0x03:
            if (!off[441]) return func_03_5620(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x562F:
        if (bank == 0x03) {
            if (!off[441]) return func_03_5620(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5650: case 0x5651: case 0x5654: case 0x5655: case 0x5659: case 0x565A:
    case 0x565B: case 0x565D: case 0x5661: case 0x5663: case 0x5664: case 0x5665:
    case 0x5667: case 0x5671: case 0x5675: case 0x5678: case 0x567C: case 0x567E:
    case 0x5680: case 0x5685:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[436]) return func_03_5650(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5656: case 0x565C: case 0x5662: case 0x5673:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[436]) return func_03_5650(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5660: case 0x5666: case 0x566B:
        switch (bank) {
        case 0x03:
            if (!off[436]) return func_03_5650(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5668: case 0x5679: case 0x567D: case 0x5683:
        switch (bank) {
        case 0x01:
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[436]) return func_03_5650(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5669: case 0x566A: case 0x566C: case 0x566D: case 0x566F: case 0x5670:
    case 0x5672: case 0x5676: case 0x5677: case 0x567B: case 0x5682: case 0x5684:
    case 0x5686:
        switch (bank) {
        case 0x01:
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[436]) return func_03_5650(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5674: case 0x567A: case 0x567F:
        switch (bank) {
        case 0x01:
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[436]) return func_03_5650(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5687: case 0x568A: case 0x568B: case 0x568C: case 0x5690: case 0x5692:
    case 0x5694: case 0x5697:
        switch (bank) {
        case 0x01:
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5688: case 0x568E: case 0x5693: case 0x5696: case 0x569E:
        switch (bank) {
        case 0x01:
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5689: case 0x568F: case 0x569B:
        switch (bank) {
        case 0x01:
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5698:
        switch (bank) {
        case 0x01:
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[608]) return func_0f_5698(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x569A:
        switch (bank) {
        case 0x01:
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[608]) return func_0f_5698(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x569D: case 0x56A2:
        switch (bank) {
        case 0x01:
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[608]) return func_0f_5698(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x569F: case 0x56AB:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[608]) return func_0f_5698(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x56A0:
        if (bank == 0x01) {
            if (!off[357]) return func_01_5668(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x56A5: case 0x56A8: case 0x56AE:
        switch (bank) {
        case 0x01:
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[608]) return func_0f_5698(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x56A6: case 0x56A9: case 0x56AC: case 0x56B0: case 0x56C6: case 0x56CC:
        switch (bank) {
        case 0x01:
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x56AA: case 0x56B3: case 0x56BA: case 0x56BB: case 0x56BE: case 0x56BF:
    case 0x56C1: case 0x56C7: case 0x56C8: case 0x56CA: case 0x56CB: case 0x56CD:
    case 0x56CE: case 0x56D0: case 0x56D2: case 0x56D4: case 0x56D6: case 0x56D8:
    case 0x56D9: case 0x56DB: case 0x56DD: case 0x56DE: case 0x56DF: case 0x56E2:
    case 0x56E6: case 0x56E8:
        switch (bank) {
        case 0x01:
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x56AD: case 0x56B6: case 0x56B8: case 0x56C3: case 0x56CF: case 0x56D3:
    case 0x56D7:
        switch (bank) {
        case 0x01:
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x56B1:
        switch (bank) {
        case 0x01:
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[608]) return func_0f_5698(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x56B4:
        switch (bank) {
        case 0x01:
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[608]) return func_0f_5698(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x56BD:
        if (bank == 0x01) {
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x56E1: case 0x56E3: case 0x56ED:
        switch (bank) {
        case 0x01:
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x56E5:
        switch (bank) {
        case 0x01:
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x56E7:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x56E9: case 0x56EB:
        switch (bank) {
        case 0x01:
            if (!off[358]) return func_01_56a5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x56EF: case 0x56F1: case 0x56FF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x56F0: case 0x56FC:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x56F2: case 0x56F8: case 0x56FE:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x56F3: case 0x56F5: case 0x56F7: case 0x56FB: case 0x56FD:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x56F4:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x56F9:
        switch (bank) {
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_57(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5700: case 0x5704: case 0x5707: case 0x570B: case 0x570E: case 0x5710:
    case 0x5712: case 0x5714: case 0x5720: case 0x5722: case 0x5726: case 0x572B:
    case 0x572E: case 0x5732: case 0x5733: case 0x5736: case 0x573A:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5701: case 0x5703: case 0x5709: case 0x5711: case 0x5719: case 0x571B:
    case 0x571D: case 0x571F: case 0x5725: case 0x5727: case 0x572C: case 0x5737:
    case 0x573C: case 0x573F: case 0x5741:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5705: case 0x570C: case 0x5718: case 0x5724: case 0x5728: case 0x572D:
    case 0x5742: case 0x5743: case 0x574C: case 0x5754: case 0x5760: case 0x5783:
    case 0x5787: case 0x578B: case 0x579A: case 0x57C0: case 0x57DA: case 0x57E2:
    case 0x57E9: case 0x57EC: case 0x57F0:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5706: case 0x5723: case 0x572F:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x570A: case 0x5713: case 0x5717: case 0x573B: case 0x5740: case 0x5746:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x570D:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x570F: case 0x5715: case 0x5731: case 0x5734: case 0x5738: case 0x5755:
    case 0x575A: case 0x5763: case 0x5765: case 0x5767: case 0x576A: case 0x5772:
    case 0x5777: case 0x577F: case 0x5791: case 0x5793: case 0x5796: case 0x579D:
    case 0x57A0: case 0x57A4: case 0x57A7: case 0x57AB: case 0x57AF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5716: case 0x5730:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x571A: case 0x571E: case 0x5729: case 0x5739: case 0x573D:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5721: case 0x572A:
        switch (bank) {
        case 0x01:
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5735:
        if (bank == 0x01) {
            if (!off[359]) return func_01_56f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x573E: case 0x5749: case 0x575D: case 0x57AD: case 0x57B4:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5744: case 0x577A: case 0x5785:
        switch (bank) {
        case 0x01:
            if (!off[360]) return func_01_5744(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5745: case 0x5747: case 0x574B: case 0x574E: case 0x5750: case 0x5753:
    case 0x5757: case 0x575B: case 0x575E: case 0x575F: case 0x5761: case 0x576F:
    case 0x5774: case 0x577B: case 0x577E: case 0x5781: case 0x5786: case 0x578A:
    case 0x578D: case 0x5792:
        switch (bank) {
        case 0x01:
            if (!off[360]) return func_01_5744(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5748: case 0x5759: case 0x5764: case 0x5769: case 0x576B: case 0x576D:
    case 0x5775: case 0x5776: case 0x5778: case 0x577C: case 0x5788: case 0x578C:
    case 0x5790:
        switch (bank) {
        case 0x01:
            if (!off[360]) return func_01_5744(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x574A: case 0x574F: case 0x5782: case 0x5789:
        switch (bank) {
        case 0x01:
            if (!off[360]) return func_01_5744(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x574D: case 0x5756: case 0x575C: case 0x5762: case 0x5768: case 0x5779:
    case 0x577D: case 0x5784: case 0x578F:
        switch (bank) {
        case 0x01:
            if (!off[360]) return func_01_5744(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5751: case 0x576E: case 0x5770: case 0x5773: case 0x5795: case 0x57D2:
    case 0x57D6: case 0x57E6: case 0x57EA:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5752: case 0x5758: case 0x5766: case 0x5771: case 0x5794:
        switch (bank) {
        case 0x01:
            if (!off[360]) return func_01_5744(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x576C: case 0x5780:
        switch (bank) {
        case 0x01:
            if (!off[360]) return func_01_5744(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x578E: case 0x57A2:
        switch (bank) {
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5797: case 0x5798: case 0x579C: case 0x57A9: case 0x57AE: case 0x57B1:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5799: case 0x57AA: case 0x57B6:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x579B: case 0x579F: case 0x57A1: case 0x57A3: case 0x57A6: case 0x57AC:
    case 0x57B3:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[464]) return func_03_56e1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x579E: case 0x57A5: case 0x57B9: case 0x57BB: case 0x57BD: case 0x57BE:
    case 0x57C4: case 0x57C9: case 0x57D3: case 0x57D7:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x57A8: case 0x57B2: case 0x57B8: case 0x57BA: case 0x57BF: case 0x57C3:
    case 0x57D0:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x57B5: case 0x57B7: case 0x57C8:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x57C1: case 0x57C5: case 0x57CA: case 0x57CB: case 0x57CC: case 0x57CD:
    case 0x57CF: case 0x57D1: case 0x57D5: case 0x57D8: case 0x57DB: case 0x57DC:
    case 0x57DE: case 0x57E1:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x57C2: case 0x57DF:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x57C6: case 0x57DD: case 0x57E0: case 0x57E5: case 0x57E7: case 0x57F6:
    case 0x57FA: case 0x57FD:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x57C7:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x57CE: case 0x57E8:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x57D4: case 0x57E3:
        switch (bank) {
        case 0x01:
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x57D9:
        if (bank == 0x01) {
            if (!off[361]) return func_01_5797(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x57E4: case 0x57F3: case 0x57F8:
        switch (bank) {
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x57EB: case 0x57EE: case 0x57F1: case 0x57F2: case 0x57F4: case 0x57F9:
    case 0x57FC:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x57ED:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x57EF: case 0x57F5:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x57F7: case 0x57FE: case 0x57FF:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x57FB:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_58(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5800: case 0x5804: case 0x5808: case 0x580D: case 0x580F: case 0x5810:
    case 0x5811: case 0x5813: case 0x5817: case 0x5818: case 0x5823: case 0x5826:
    case 0x5827: case 0x582A: case 0x5830: case 0x5832: case 0x5835: case 0x5836:
    case 0x5839:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5801:
        if (bank == 0x03) {
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5802: case 0x580B: case 0x580E: case 0x5814: case 0x581A: case 0x581E:
    case 0x581F: case 0x5821: case 0x5825: case 0x582B: case 0x582C: case 0x5831:
    case 0x583B: case 0x583E: case 0x5840:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5803: case 0x5806: case 0x581C: case 0x582D: case 0x5833: case 0x5837:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5805: case 0x5812: case 0x5816:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5807: case 0x580C: case 0x5834:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5809: case 0x5819: case 0x5822: case 0x582E:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x580A: case 0x5824: case 0x5841: case 0x5842: case 0x5844: case 0x584D:
    case 0x5852: case 0x5858: case 0x585D: case 0x585F: case 0x586A: case 0x5896:
    case 0x58A3: case 0x58AA: case 0x58AD: case 0x58B0: case 0x58B9: case 0x58CA:
    case 0x58CC: case 0x58CF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5815: case 0x5829:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x581B:
        if (bank == 0x01) {
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x581D: case 0x5838: case 0x583C:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5820:
        switch (bank) {
        case 0x01:
            if (!off[362]) return func_01_57eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[462]) return func_03_57c1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5828: case 0x583A: case 0x583F: case 0x5849: case 0x584C: case 0x5855:
    case 0x585B: case 0x586F: case 0x5881: case 0x58B2: case 0x58B6:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x582F: case 0x583D: case 0x58A7: case 0x58AC: case 0x58C5: case 0x58F6:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5843: case 0x5848: case 0x5851: case 0x5857: case 0x585C: case 0x5865:
    case 0x5870: case 0x5884: case 0x58A1:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5845: case 0x584E: case 0x5850: case 0x5861: case 0x5867: case 0x586D:
    case 0x587C: case 0x5888: case 0x588E: case 0x5894: case 0x589A: case 0x589E:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5846: case 0x5847: case 0x584A: case 0x584B: case 0x584F: case 0x5853:
    case 0x5854: case 0x5856: case 0x5859: case 0x585A: case 0x585E: case 0x5860:
    case 0x5863: case 0x5873: case 0x5885: case 0x588A: case 0x588B: case 0x5890:
    case 0x5891: case 0x5897: case 0x589C: case 0x58A6:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5862: case 0x5868:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[480]) return func_03_5862(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5864: case 0x586E: case 0x5871:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x03:
            if (!off[480]) return func_03_5862(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x0F:
            if (!off[609]) return func_0f_5864(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 5);
        }
    case 0x5866: case 0x5877:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[480]) return func_03_5862(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[609]) return func_0f_5864(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5869: case 0x5874: case 0x587A:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[609]) return func_0f_5864(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x586B:
        switch (bank) {
        case 0x03:
            if (!off[480]) return func_03_5862(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[609]) return func_0f_5864(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x586C: case 0x5875: case 0x5876:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[480]) return func_03_5862(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5872: case 0x5878:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[480]) return func_03_5862(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5879: case 0x5893: case 0x5898:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x587B: case 0x5889: case 0x5892: case 0x5899: case 0x589D: case 0x58A8:
    case 0x58A9: case 0x58AE: case 0x58B1: case 0x58BA: case 0x58BF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x587D: case 0x5880:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x0F:
            if (!off[609]) return func_0f_5864(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 5);
        }
    case 0x587E: case 0x5882: case 0x5886: case 0x5887: case 0x588C: case 0x588F:
    case 0x5895: case 0x589B: case 0x589F: case 0x58A4:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x587F:
        if (bank == 0x01) {
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5883: case 0x58A2:
        switch (bank) {
        case 0x01:
            if (!off[363]) return func_01_5843(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x588D:
        switch (bank) {
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x58A0: case 0x58A5: case 0x58AB: case 0x58AF:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x58B3: case 0x58B8: case 0x58BC: case 0x58C4: case 0x58DA: case 0x58DF:
    case 0x58E3: case 0x58E6: case 0x58EB: case 0x58EC: case 0x58EF: case 0x58F1:
    case 0x58F3: case 0x58F8: case 0x58FB: case 0x58FC: case 0x58FF:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x58B4: case 0x58C1:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x58B5: case 0x58BE:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x58B7: case 0x58BD:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x58BB:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[481]) return func_03_5879(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x58C0: case 0x58C9: case 0x58D4: case 0x58D6: case 0x58D9: case 0x58DD:
    case 0x58E0:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x58C2: case 0x58C8: case 0x58D7: case 0x58E4: case 0x58E8: case 0x58FE:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x58C3: case 0x58CB: case 0x58CE: case 0x58D0: case 0x58F9:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x58C6: case 0x58D2: case 0x58DB: case 0x58E1: case 0x58EA: case 0x58ED:
    case 0x58F0: case 0x58F2: case 0x58F5: case 0x58F7: case 0x58FD:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x58C7: case 0x58CD:
        if (bank == 0x01) {
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x58D1: case 0x58E5: case 0x58E9:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x58D3:
        if (bank == 0x03) {
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x58D5: case 0x58D8: case 0x58EE: case 0x58FA:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x58DC:
        switch (bank) {
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x58DE: case 0x58E2:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x58E7: case 0x58F4:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_59(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5900: case 0x5909:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5901: case 0x590B:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5902: case 0x590E: case 0x5911: case 0x5916: case 0x5919: case 0x5924:
    case 0x5933: case 0x5945: case 0x5969: case 0x596D: case 0x596F: case 0x5973:
    case 0x597A: case 0x597F: case 0x5981: case 0x5984: case 0x59B7: case 0x59DC:
    case 0x59DD: case 0x59ED: case 0x59F0: case 0x59FA:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5903:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5904: case 0x5906:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5907:
        switch (bank) {
        case 0x01:
            if (!off[364]) return func_01_58b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5908: case 0x5926: case 0x599B:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x590A: case 0x590C: case 0x5910: case 0x5915: case 0x591B: case 0x591E:
    case 0x5922: case 0x5927:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x590D: case 0x5913: case 0x5963: case 0x5970: case 0x5977: case 0x597C:
    case 0x5986: case 0x59DA:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x590F: case 0x592B:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5912:
        if (bank == 0x03) {
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5914: case 0x5917:
        switch (bank) {
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5918: case 0x591D: case 0x5920: case 0x592C: case 0x592D: case 0x5936:
    case 0x5951: case 0x5955: case 0x595E: case 0x5964:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x591A: case 0x5925: case 0x5928:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x591C: case 0x5929: case 0x592E: case 0x592F:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x591F: case 0x592A: case 0x5931: case 0x5938: case 0x593B: case 0x593C:
    case 0x5942: case 0x5947: case 0x5948: case 0x594B: case 0x594D: case 0x5958:
    case 0x595A: case 0x5961: case 0x5967: case 0x596A:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5921: case 0x5923:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[482]) return func_03_58c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5930: case 0x5935: case 0x5962: case 0x596C:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[483]) return func_03_5930(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5932: case 0x5944: case 0x5950:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[483]) return func_03_5930(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5934: case 0x5939: case 0x593E: case 0x5940: case 0x5952: case 0x5956:
    case 0x5959: case 0x595C: case 0x5965: case 0x5968:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[483]) return func_03_5930(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5937: case 0x593D: case 0x594F: case 0x5957: case 0x595B: case 0x596B:
    case 0x5972: case 0x5976:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[483]) return func_03_5930(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x593A: case 0x5943: case 0x5946: case 0x594A: case 0x594C: case 0x5954:
    case 0x5960:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[483]) return func_03_5930(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x593F: case 0x5941: case 0x594E: case 0x5953:
        switch (bank) {
        case 0x01:
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5949: case 0x5966: case 0x5974: case 0x5975: case 0x5978:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[483]) return func_03_5930(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x595D:
        if (bank == 0x01) {
            if (!off[365]) return func_01_5918(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x595F: case 0x596E:
        switch (bank) {
        case 0x03:
            if (!off[483]) return func_03_5930(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5971:
        if (bank == 0x03) {
            if (!off[483]) return func_03_5930(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5979: case 0x597E: case 0x5983: case 0x5985: case 0x5987: case 0x598E:
    case 0x5993: case 0x599F: case 0x59A5: case 0x59C3: case 0x59C8: case 0x59CE:
    case 0x59D2: case 0x59D5:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[484]) return func_03_5979(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x597B: case 0x597D: case 0x5980: case 0x598A: case 0x598F: case 0x59B1:
        switch (bank) {
        case 0x03:
            if (!off[484]) return func_03_5979(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5982: case 0x59BF: case 0x59CA:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[484]) return func_03_5979(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5988: case 0x598D: case 0x5991: case 0x5995: case 0x5997: case 0x599A:
    case 0x599C: case 0x59A2: case 0x59AA: case 0x59AC: case 0x59AE: case 0x59B4:
    case 0x59B8: case 0x59BB: case 0x59BE: case 0x59C1: case 0x59C6: case 0x59CB:
    case 0x59CD: case 0x59CF:
        switch (bank) {
        case 0x01:
            if (!off[366]) return func_01_5988(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[484]) return func_03_5979(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5989: case 0x598B: case 0x5990: case 0x5994: case 0x5996: case 0x599D:
    case 0x59A0: case 0x59A6: case 0x59A8: case 0x59B0: case 0x59B2: case 0x59B5:
    case 0x59BC: case 0x59C0: case 0x59C2: case 0x59C7: case 0x59C9: case 0x59CC:
        switch (bank) {
        case 0x01:
            if (!off[366]) return func_01_5988(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x598C:
        if (bank == 0x03) {
            if (!off[484]) return func_03_5979(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5992: case 0x59A3: case 0x59C5:
        switch (bank) {
        case 0x01:
            if (!off[366]) return func_01_5988(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[484]) return func_03_5979(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5998: case 0x59D0: case 0x59D4:
        switch (bank) {
        case 0x01:
            if (!off[366]) return func_01_5988(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5999: case 0x59A1: case 0x59A7: case 0x59AF: case 0x59B6: case 0x59BA:
    case 0x59BD: case 0x59D1: case 0x59D3:
        switch (bank) {
        case 0x01:
            if (!off[366]) return func_01_5988(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[484]) return func_03_5979(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x599E: case 0x59A9: case 0x59B3: case 0x59B9:
        switch (bank) {
        case 0x01:
            if (!off[366]) return func_01_5988(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[484]) return func_03_5979(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x59A4: case 0x59AB: case 0x59C4:
        switch (bank) {
        case 0x01:
            if (!off[366]) return func_01_5988(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x59D6:
        switch (bank) {
        case 0x01:
            if (!off[366]) return func_01_5988(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x59D7: case 0x59D9: case 0x59DB:
        switch (bank) {
        case 0x01:
            if (!off[366]) return func_01_5988(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x59D8: case 0x59DF: case 0x59E4: case 0x59E7: case 0x59E8: case 0x59F3:
    case 0x59F6: case 0x59F8: case 0x59FD:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x59DE: case 0x59E3: case 0x59E9: case 0x59EA: case 0x59F2: case 0x59F5:
    case 0x59FC:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x59E0: case 0x59F1:
        if (bank == 0x01) {
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x59E1: case 0x59EB: case 0x59EE: case 0x59F9: case 0x59FF:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x59E2: case 0x59E5: case 0x59EF: case 0x59F4:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x59E6: case 0x59EC: case 0x59F7: case 0x59FB:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x59FE:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5A00:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A01:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A02: case 0x5A04:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5A03:
        switch (bank) {
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A05:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A06: case 0x5A0A: case 0x5A16: case 0x5A24: case 0x5A36: case 0x5A4A:
    case 0x5A52: case 0x5A56: case 0x5A57: case 0x5A5E: case 0x5A6F: case 0x5A79:
    case 0x5A80: case 0x5A9B: case 0x5AB5: case 0x5AB9: case 0x5ACD: case 0x5ACE:
    case 0x5AD1: case 0x5AD2: case 0x5AD7: case 0x5ADA: case 0x5ADD: case 0x5AE6:
    case 0x5AEA: case 0x5AF6:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A07:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[463]) return func_03_59d6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A08: case 0x5A09: case 0x5A0B: case 0x5A0C: case 0x5A0E: case 0x5A11:
    case 0x5A14: case 0x5A19: case 0x5A1B: case 0x5A1D: case 0x5A20: case 0x5A23:
    case 0x5A26: case 0x5A27: case 0x5A29: case 0x5A2A: case 0x5A2C: case 0x5A32:
    case 0x5A35: case 0x5A38: case 0x5A39: case 0x5A3B: case 0x5A3E: case 0x5A44:
    case 0x5A48: case 0x5A4C: case 0x5A53:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A0D: case 0x5A1E:
        if (bank == 0x01) {
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5A0F: case 0x5A21: case 0x5A2D: case 0x5A3C: case 0x5A4E:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A10: case 0x5A15: case 0x5A17: case 0x5A1A: case 0x5A1F: case 0x5A25:
    case 0x5A2F: case 0x5A31: case 0x5A33:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[474]) return func_03_5a10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5A12: case 0x5A1C:
        switch (bank) {
        case 0x03:
            if (!off[474]) return func_03_5a10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A13: case 0x5A18: case 0x5A4F:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A22:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[474]) return func_03_5a10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A28: case 0x5A2E:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[474]) return func_03_5a10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A2B: case 0x5A30:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[474]) return func_03_5a10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A34: case 0x5A45:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[475]) return func_03_5a34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A37: case 0x5A3D: case 0x5A40: case 0x5A41: case 0x5A42:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[475]) return func_03_5a34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5A3A:
        if (bank == 0x03) {
            if (!off[475]) return func_03_5a34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5A43:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[475]) return func_03_5a34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A46: case 0x5A4D: case 0x5A50: case 0x5A54: case 0x5A59:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[476]) return func_03_5a46(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A47: case 0x5A51:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[476]) return func_03_5a46(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5A49:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[476]) return func_03_5a46(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A4B:
        switch (bank) {
        case 0x01:
            if (!off[367]) return func_01_59de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[476]) return func_03_5a46(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A55: case 0x5A5B:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[476]) return func_03_5a46(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A58:
        switch (bank) {
        case 0x03:
            if (!off[476]) return func_03_5a46(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A5A: case 0x5A5D: case 0x5A67: case 0x5AA7: case 0x5AD4: case 0x5AE3:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5A5C: case 0x5A5F: case 0x5A60: case 0x5A63: case 0x5A72: case 0x5A75:
    case 0x5A77: case 0x5A85: case 0x5A89:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[477]) return func_03_5a5c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A61: case 0x5A66: case 0x5A7C: case 0x5A82:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[477]) return func_03_5a5c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A62: case 0x5A65: case 0x5A6B: case 0x5A74: case 0x5A7E: case 0x5A83:
    case 0x5A87: case 0x5A8B: case 0x5A90: case 0x5A98: case 0x5A9C: case 0x5A9F:
    case 0x5AA2: case 0x5AAA: case 0x5AAE: case 0x5AB0: case 0x5AB1: case 0x5AC0:
    case 0x5AC8:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A64: case 0x5A68: case 0x5A6A: case 0x5A6D: case 0x5A6E: case 0x5A71:
    case 0x5A73: case 0x5A7A: case 0x5A7D:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[477]) return func_03_5a5c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5A69: case 0x5A7B: case 0x5A86: case 0x5A8A: case 0x5A94: case 0x5AAC:
    case 0x5ABB:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A70: case 0x5A8D: case 0x5A93: case 0x5AB4: case 0x5ABE:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A76: case 0x5A97: case 0x5ACA:
        if (bank == 0x01) {
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5A78: case 0x5A7F: case 0x5A81: case 0x5A8C: case 0x5A8E: case 0x5A8F:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[477]) return func_03_5a5c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A84: case 0x5A91:
        switch (bank) {
        case 0x03:
            if (!off[477]) return func_03_5a5c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A88:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[477]) return func_03_5a5c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A92: case 0x5A96: case 0x5A99: case 0x5AA0:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[478]) return func_03_5a92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5A95:
        switch (bank) {
        case 0x03:
            if (!off[478]) return func_03_5a92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5A9A: case 0x5A9E:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[478]) return func_03_5a92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5A9D:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[478]) return func_03_5a92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5AA1: case 0x5AA4: case 0x5AA5: case 0x5AA6: case 0x5AA8: case 0x5AAB:
    case 0x5AB2: case 0x5AB3: case 0x5AB7: case 0x5ABC: case 0x5ABF: case 0x5AC2:
    case 0x5AC3: case 0x5AC6:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[479]) return func_03_5aa1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5AA3: case 0x5AC4: case 0x5AE1:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5AA9:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[479]) return func_03_5aa1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5AAD: case 0x5ABD: case 0x5AC1: case 0x5AC9: case 0x5ACB: case 0x5ACC:
    case 0x5ACF: case 0x5AD3: case 0x5AD5: case 0x5AD8:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[479]) return func_03_5aa1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5AAF: case 0x5ABA:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[479]) return func_03_5aa1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5AB6: case 0x5AB8: case 0x5AC5:
        switch (bank) {
        case 0x01:
            if (!off[368]) return func_01_5a62(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[479]) return func_03_5aa1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5AC7:
        switch (bank) {
        case 0x03:
            if (!off[479]) return func_03_5aa1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5AD0:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[479]) return func_03_5aa1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5AD6:
        if (bank == 0x03) {
            if (!off[479]) return func_03_5aa1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5AD9:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5ADB:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5ADC: case 0x5ADE: case 0x5ADF: case 0x5AE2: case 0x5AE4: case 0x5AE7:
    case 0x5AE9: case 0x5AED: case 0x5AEE: case 0x5AF5: case 0x5AF8: case 0x5AFA:
    case 0x5AFF:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5AE0: case 0x5AEC: case 0x5AEF: case 0x5AF0: case 0x5AF3: case 0x5AF9:
    case 0x5AFB: case 0x5AFE:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5AE5:
        if (bank == 0x03) {
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5AE8: case 0x5AF4:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5AEB: case 0x5AF1: case 0x5AFD:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5AF2:
        switch (bank) {
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5AF7:
        if (bank == 0x01) {
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5AFC:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5b(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5B00: case 0x5B05: case 0x5B07: case 0x5B0A: case 0x5B0B: case 0x5B0F:
    case 0x5B14: case 0x5B1B: case 0x5B1D: case 0x5B22: case 0x5B25: case 0x5B31:
    case 0x5B32: case 0x5B35: case 0x5B38:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5B01: case 0x5B03: case 0x5B06: case 0x5B15:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5B02: case 0x5B1E: case 0x5B39:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B04: case 0x5B0E: case 0x5B1A: case 0x5B20: case 0x5B28: case 0x5B2C:
    case 0x5B34: case 0x5B3A: case 0x5B3C: case 0x5B3E: case 0x5B40: case 0x5B43:
    case 0x5B46: case 0x5B47: case 0x5B48: case 0x5B49: case 0x5B4A: case 0x5B52:
    case 0x5B5B: case 0x5B5F: case 0x5B70: case 0x5B7E: case 0x5B82: case 0x5B88:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5B08: case 0x5B45: case 0x5B4B: case 0x5B50: case 0x5B56: case 0x5B58:
    case 0x5B5D:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B09: case 0x5B0D: case 0x5B11: case 0x5B13: case 0x5B17: case 0x5B19:
    case 0x5B1C: case 0x5B23: case 0x5B26: case 0x5B27: case 0x5B2A: case 0x5B2B:
    case 0x5B2D: case 0x5B36: case 0x5B3B:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5B0C: case 0x5B18: case 0x5B29: case 0x5B2F:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5B10: case 0x5B1F: case 0x5B21: case 0x5B2E: case 0x5B3D:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B12: case 0x5B24: case 0x5B33:
        switch (bank) {
        case 0x01:
            if (!off[369]) return func_01_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B16: case 0x5B37: case 0x5B41: case 0x5B44: case 0x5B4D: case 0x5B4F:
    case 0x5B55: case 0x5BBB: case 0x5BCB: case 0x5BE0: case 0x5BE6: case 0x5BE8:
    case 0x5BF5:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B30: case 0x5B42: case 0x5B4E: case 0x5B54: case 0x5B60: case 0x5B64:
    case 0x5B76:
        switch (bank) {
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B4C: case 0x5B57: case 0x5BFF:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5B53: case 0x5B90: case 0x5BA6: case 0x5BB8: case 0x5BC0: case 0x5BD9:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5B59: case 0x5B61: case 0x5B6B: case 0x5B71: case 0x5B75: case 0x5B81:
    case 0x5B8F: case 0x5B93: case 0x5B9B: case 0x5BA4: case 0x5BAA: case 0x5BAE:
    case 0x5BAF: case 0x5BB3:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5B5A:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B5C: case 0x5B66: case 0x5B8A:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5B5E: case 0x5B62: case 0x5B69: case 0x5B78: case 0x5B7B: case 0x5B87:
    case 0x5B99:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B63: case 0x5B67: case 0x5B6A: case 0x5B6E: case 0x5B79:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5B65: case 0x5B68: case 0x5B7C: case 0x5B84: case 0x5B8C: case 0x5B8E:
    case 0x5B91:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5B6C:
        if (bank == 0x03) {
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5B6D:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[610]) return func_0f_5b6d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5B6F: case 0x5B77: case 0x5B7A: case 0x5B83:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[610]) return func_0f_5b6d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5B72: case 0x5B74: case 0x5B7D: case 0x5B80: case 0x5B86:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x03:
            if (!off[453]) return func_03_5ad9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x0F:
            if (!off[610]) return func_0f_5b6d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 5);
        }
    case 0x5B73: case 0x5B7F: case 0x5B8B: case 0x5B8D: case 0x5B9D: case 0x5B9F:
    case 0x5BA1: case 0x5BAC:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B85: case 0x5B96:
        if (bank == 0x01) {
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5B89:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[610]) return func_0f_5b6d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5B92: case 0x5B95: case 0x5B97: case 0x5B98: case 0x5B9C: case 0x5B9E:
    case 0x5BA0: case 0x5BA7: case 0x5BA9: case 0x5BAD: case 0x5BB0: case 0x5BB6:
    case 0x5BB9: case 0x5BBA:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5B94: case 0x5BE4:
        switch (bank) {
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5B9A:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5BA2: case 0x5BAB: case 0x5BB1: case 0x5BB5: case 0x5BBD: case 0x5BBF:
    case 0x5BC2: case 0x5BC7: case 0x5BCA: case 0x5BD3: case 0x5BD6: case 0x5BDB:
    case 0x5BDD: case 0x5BE9: case 0x5BED: case 0x5BF9:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5BA3: case 0x5BA5: case 0x5BA8: case 0x5BB4: case 0x5BB7:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5BB2:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5BBC: case 0x5BBE:
        switch (bank) {
        case 0x01:
            if (!off[282]) return func_01_5b59(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5BC1: case 0x5BF0:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5BC3:
        if (bank == 0x01) {
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5BC4: case 0x5BC8: case 0x5BCC: case 0x5BCF: case 0x5BD7: case 0x5BD8:
    case 0x5BDC: case 0x5BDE: case 0x5BE2: case 0x5BE3: case 0x5BE7: case 0x5BEA:
    case 0x5BEC: case 0x5BF7: case 0x5BF8: case 0x5BFB: case 0x5BFE:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5BC5: case 0x5BCE: case 0x5BD1: case 0x5BDA: case 0x5BF2: case 0x5BF4:
    case 0x5BFA:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5BC6: case 0x5BD5: case 0x5BE1: case 0x5BEE: case 0x5BFD:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5BC9: case 0x5BD4: case 0x5BE5: case 0x5BEF: case 0x5BF1: case 0x5BF6:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5BCD: case 0x5BEB: case 0x5BFC:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5BD0:
        if (bank == 0x03) {
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5BD2: case 0x5BDF: case 0x5BF3:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5C00: case 0x5C03: case 0x5C05: case 0x5C12: case 0x5C18: case 0x5C1E:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C01: case 0x5C08: case 0x5C09: case 0x5C0F: case 0x5C10: case 0x5C13:
    case 0x5C14: case 0x5C15: case 0x5C17: case 0x5C1A: case 0x5C1F: case 0x5C21:
    case 0x5C25: case 0x5C27: case 0x5C28: case 0x5C2A: case 0x5C2C: case 0x5C32:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5C02: case 0x5C20: case 0x5C2D:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C04: case 0x5C06: case 0x5C0A: case 0x5C0D: case 0x5C16: case 0x5C1C:
    case 0x5C2E: case 0x5C30:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C07:
        if (bank == 0x02) {
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5C0B: case 0x5C23:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C0C: case 0x5C24: case 0x5C33: case 0x5C36:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C0E: case 0x5C1B: case 0x5C31: case 0x5C35: case 0x5C3C: case 0x5C3E:
    case 0x5C43: case 0x5C46:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C11: case 0x5C2B: case 0x5C3B: case 0x5C49: case 0x5C4E: case 0x5C52:
    case 0x5C53: case 0x5C61: case 0x5C67: case 0x5C71: case 0x5C75: case 0x5C7A:
    case 0x5CB4: case 0x5CC0: case 0x5CD7: case 0x5CD9: case 0x5CE1: case 0x5CF1:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5C19:
        switch (bank) {
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C1D:
        switch (bank) {
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C22:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[382]) return func_02_4cc5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C26: case 0x5C29:
        if (bank == 0x01) {
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5C2F: case 0x5C3F:
        if (bank == 0x03) {
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5C34:
        switch (bank) {
        case 0x02:
            if (!off[386]) return func_02_5c34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C37: case 0x5C41:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[386]) return func_02_5c34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C38:
        if (bank == 0x02) {
            if (!off[386]) return func_02_5c34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5C39: case 0x5C3D:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[386]) return func_02_5c34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5C3A:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[386]) return func_02_5c34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[454]) return func_03_5b92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C40: case 0x5C44:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[386]) return func_02_5c34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5C42: case 0x5C47:
        switch (bank) {
        case 0x02:
            if (!off[386]) return func_02_5c34(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C48:
        switch (bank) {
        case 0x01:
            if (!off[283]) return func_01_5bc1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[387]) return func_02_5c48(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C4A: case 0x5C4F: case 0x5C54:
        switch (bank) {
        case 0x02:
            if (!off[387]) return func_02_5c48(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C4B: case 0x5C8A: case 0x5C9C: case 0x5CC8: case 0x5CE4: case 0x5CEA:
        if (bank == 0x03) {
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5C4C: case 0x5C50: case 0x5C5B: case 0x5C77: case 0x5C79: case 0x5C86:
    case 0x5CA2: case 0x5CAE: case 0x5CCE: case 0x5CD0: case 0x5CD2: case 0x5CD4:
    case 0x5CDC: case 0x5CE8: case 0x5CEC: case 0x5CF9:
        switch (bank) {
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C4D:
        switch (bank) {
        case 0x02:
            if (!off[387]) return func_02_5c48(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C51:
        switch (bank) {
        case 0x02:
            if (!off[387]) return func_02_5c48(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C55: case 0x5C62: case 0x5C66: case 0x5C72: case 0x5C84:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[383]) return func_02_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C56: case 0x5C5A: case 0x5C60: case 0x5C68: case 0x5C70: case 0x5C74:
    case 0x5C76: case 0x5C7B: case 0x5C7F: case 0x5C87:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[383]) return func_02_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5C57: case 0x5C69: case 0x5C6B: case 0x5C6D: case 0x5C8F: case 0x5C95:
    case 0x5C9E: case 0x5CA0: case 0x5CB1: case 0x5CB7: case 0x5CBB:
        if (bank == 0x01) {
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5C58: case 0x5C64:
        switch (bank) {
        case 0x02:
            if (!off[383]) return func_02_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C59: case 0x5C88: case 0x5C99: case 0x5CAB: case 0x5CC2: case 0x5CCC:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C5C:
        if (bank == 0x02) {
            if (!off[383]) return func_02_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5C5D: case 0x5C5F: case 0x5C63: case 0x5C65: case 0x5C7C: case 0x5C80:
    case 0x5C83: case 0x5C85: case 0x5C8B: case 0x5C8E: case 0x5C92: case 0x5C93:
    case 0x5C96: case 0x5CA9: case 0x5CC6:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C5E: case 0x5C7D: case 0x5C82: case 0x5C89:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[383]) return func_02_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C6A: case 0x5C6C: case 0x5C6E:
        switch (bank) {
        case 0x02:
            if (!off[383]) return func_02_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C6F: case 0x5C73: case 0x5C81: case 0x5C8D: case 0x5C91: case 0x5C94:
    case 0x5C9A: case 0x5CA4: case 0x5CA6: case 0x5CA8: case 0x5CAF: case 0x5CB9:
    case 0x5CBE: case 0x5CC3: case 0x5CC9:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C78: case 0x5C8C:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[383]) return func_02_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C90:
        switch (bank) {
        case 0x02:
            if (!off[402]) return func_02_5c90(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C97:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[402]) return func_02_5c90(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C98: case 0x5CAA: case 0x5CCB: case 0x5CD5: case 0x5CDB: case 0x5CDD:
    case 0x5CDF: case 0x5CE3: case 0x5CE5: case 0x5CED:
        switch (bank) {
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5C9B: case 0x5C9D: case 0x5CA1: case 0x5CAC: case 0x5CAD: case 0x5CB2:
    case 0x5CB6: case 0x5CC1: case 0x5CC5: case 0x5CC7: case 0x5CCD:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5C9F: case 0x5CA3: case 0x5CA7: case 0x5CB0: case 0x5CB3: case 0x5CB5:
    case 0x5CB8: case 0x5CBA: case 0x5CCA:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5CA5:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5CBC: case 0x5CC4: case 0x5CD6: case 0x5CDA: case 0x5CE0: case 0x5CE2:
    case 0x5CFD:
        switch (bank) {
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5CBD: case 0x5CBF: case 0x5CCF: case 0x5CD1:
        switch (bank) {
        case 0x01:
            if (!off[284]) return func_01_5c55(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5CD3:
        if (bank == 0x02) {
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5CD8: case 0x5CDE:
        switch (bank) {
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5CE6: case 0x5CF7:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5CE7: case 0x5CE9: case 0x5CEB: case 0x5CF6: case 0x5CF8: case 0x5CFA:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5CEE: case 0x5CF5: case 0x5CFB: case 0x5CFF:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5CEF: case 0x5CF4: case 0x5CFC: case 0x5CFE:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5CF0:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5CF2:
        if (bank == 0x01) {
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5CF3:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5D00:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D01: case 0x5D05: case 0x5D07: case 0x5D09: case 0x5D14: case 0x5D20:
    case 0x5D26:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D02: case 0x5D11: case 0x5D17: case 0x5D23: case 0x5D37: case 0x5D44:
        if (bank == 0x01) {
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5D03:
        switch (bank) {
        case 0x02:
            if (!off[388]) return func_02_5c98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D04: case 0x5D06: case 0x5D25: case 0x5D4A: case 0x5D56:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[389]) return func_02_5d04(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D08: case 0x5D0A: case 0x5D0C: case 0x5D19: case 0x5D1F: case 0x5D29:
    case 0x5D2C: case 0x5D38: case 0x5D3A: case 0x5D48: case 0x5D4E:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[389]) return func_02_5d04(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D0B:
        if (bank == 0x03) {
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5D0D: case 0x5D10: case 0x5D12: case 0x5D16: case 0x5D18: case 0x5D1A:
    case 0x5D1C: case 0x5D1E: case 0x5D22: case 0x5D24: case 0x5D2A:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[389]) return func_02_5d04(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5D0E: case 0x5D13: case 0x5D1B: case 0x5D3B: case 0x5D47: case 0x5D52:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D0F: case 0x5D15: case 0x5D27: case 0x5D33: case 0x5D45: case 0x5D53:
        switch (bank) {
        case 0x02:
            if (!off[389]) return func_02_5d04(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D28:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[456]) return func_03_5c40(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D2B: case 0x5D3D: case 0x5D4B: case 0x5D4C: case 0x5D4F:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D2D: case 0x5D30: case 0x5D31: case 0x5D34: case 0x5D36: case 0x5D3C:
    case 0x5D3F: case 0x5D40: case 0x5D42: case 0x5D43: case 0x5D46: case 0x5D51:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[389]) return func_02_5d04(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5D2E: case 0x5D3E:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[389]) return func_02_5d04(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D2F: case 0x5D41: case 0x5D55: case 0x5D60: case 0x5D6E: case 0x5D6F:
    case 0x5D76: case 0x5D8F: case 0x5D97: case 0x5DFE:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5D32: case 0x5D35: case 0x5D54:
        switch (bank) {
        case 0x01:
            if (!off[285]) return func_01_5ce6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D39: case 0x5D58: case 0x5D6A: case 0x5DBB: case 0x5DE6: case 0x5DF5:
        if (bank == 0x03) {
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5D49: case 0x5D5A: case 0x5D5D: case 0x5D5E: case 0x5D64: case 0x5D67:
    case 0x5D69: case 0x5D74: case 0x5D78: case 0x5DA1: case 0x5DB3: case 0x5DE3:
    case 0x5DEA:
        switch (bank) {
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D4D:
        switch (bank) {
        case 0x02:
            if (!off[389]) return func_02_5d04(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D50:
        switch (bank) {
        case 0x02:
            if (!off[389]) return func_02_5d04(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D57: case 0x5D59: case 0x5D66: case 0x5D6D: case 0x5D70:
        switch (bank) {
        case 0x02:
            if (!off[391]) return func_02_5d57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D5B: case 0x5D61:
        switch (bank) {
        case 0x02:
            if (!off[391]) return func_02_5d57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D5C: case 0x5D5F: case 0x5D62: case 0x5D63: case 0x5D6B:
        switch (bank) {
        case 0x02:
            if (!off[391]) return func_02_5d57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D68:
        if (bank == 0x02) {
            if (!off[391]) return func_02_5d57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5D71: case 0x5D77: case 0x5D83: case 0x5D87: case 0x5D98: case 0x5D9D:
    case 0x5D9F: case 0x5DBD: case 0x5DC2:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[390]) return func_02_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D72: case 0x5D88: case 0x5D9E: case 0x5DA8: case 0x5DB8: case 0x5DC7:
    case 0x5DD5: case 0x5DE1:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D73: case 0x5D7C: case 0x5D8D: case 0x5D93: case 0x5D96: case 0x5DA0:
    case 0x5DA3: case 0x5DA5: case 0x5DAE: case 0x5DB2: case 0x5DB7:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[390]) return func_02_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5D75: case 0x5D7A: case 0x5D7F: case 0x5D82: case 0x5D86: case 0x5D8C:
    case 0x5D90: case 0x5D99: case 0x5D9C: case 0x5DA2: case 0x5DA7: case 0x5DAB:
    case 0x5DAF: case 0x5DB1: case 0x5DB4: case 0x5DB5: case 0x5DB9: case 0x5DBC:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[390]) return func_02_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D79: case 0x5DA9: case 0x5DAD: case 0x5DC5:
        switch (bank) {
        case 0x02:
            if (!off[390]) return func_02_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D7B: case 0x5D7E: case 0x5D80: case 0x5D81: case 0x5D84: case 0x5D8A:
    case 0x5D91: case 0x5D92: case 0x5D95: case 0x5D9A: case 0x5DA6: case 0x5DAC:
    case 0x5DBA: case 0x5DBE: case 0x5DC1: case 0x5DC3: case 0x5DC9: case 0x5DCC:
    case 0x5DD0: case 0x5DD2: case 0x5DD7: case 0x5DDA: case 0x5DDE:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5D7D: case 0x5D89: case 0x5DBF:
        if (bank == 0x02) {
            if (!off[390]) return func_02_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5D85:
        switch (bank) {
        case 0x02:
            if (!off[390]) return func_02_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D8B: case 0x5D8E: case 0x5DAA: case 0x5DB0: case 0x5DB6: case 0x5DDF:
    case 0x5DE5:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D94: case 0x5DC0:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[390]) return func_02_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5D9B:
        switch (bank) {
        case 0x02:
            if (!off[390]) return func_02_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5DA4: case 0x5DC4:
        if (bank == 0x01) {
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5DC6: case 0x5DC8: case 0x5DCB: case 0x5DCF: case 0x5DD8: case 0x5DDD:
    case 0x5DE2:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5DCA: case 0x5DD3: case 0x5DDB: case 0x5DE7:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5DCD: case 0x5DD1: case 0x5DF6: case 0x5DFB:
        switch (bank) {
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5DCE: case 0x5DD9:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5DD4: case 0x5DE4: case 0x5DE9:
        switch (bank) {
        case 0x01:
            if (!off[286]) return func_01_5d71(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5DD6: case 0x5DF2:
        switch (bank) {
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5DE0: case 0x5DED:
        if (bank == 0x02) {
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5DEB:
        switch (bank) {
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5DEC: case 0x5DEE: case 0x5DF8: case 0x5DFA:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5DEF: case 0x5DF3: case 0x5DF9: case 0x5DFD:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5DF0:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5DF1: case 0x5DFC:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5DF4: case 0x5DFF:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[450]) return func_03_5d2b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5DF7:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5e(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5E00: case 0x5E0D:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[451]) return func_03_5e00(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E01:
        switch (bank) {
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[451]) return func_03_5e00(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E02: case 0x5E16: case 0x5E1A: case 0x5E25: case 0x5E52: case 0x5E55:
    case 0x5E5F: case 0x5E69: case 0x5E7E: case 0x5E81:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E03:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[451]) return func_03_5e00(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E05: case 0x5E09: case 0x5E0C: case 0x5E10: case 0x5E12:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[451]) return func_03_5e00(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E06:
        switch (bank) {
        case 0x03:
            if (!off[451]) return func_03_5e00(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E07:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E08: case 0x5E0B: case 0x5E11: case 0x5E13:
        if (bank == 0x03) {
            if (!off[451]) return func_03_5e00(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E0A: case 0x5E0E:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E14:
        switch (bank) {
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[451]) return func_03_5e00(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E15: case 0x5E17: case 0x5E19:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[384]) return func_02_5dc6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E18: case 0x5E48: case 0x5E75: case 0x5E89: case 0x5E8B: case 0x5EA9:
    case 0x5EAB: case 0x5EF1: case 0x5EFD:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E1B: case 0x5E22: case 0x5E26:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[392]) return func_02_5e1b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E1C: case 0x5E21: case 0x5E2F: case 0x5E34: case 0x5E3F: case 0x5E42:
    case 0x5E47: case 0x5E4A: case 0x5E4F: case 0x5E54: case 0x5E77:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E1D:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[392]) return func_02_5e1b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E1E:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[392]) return func_02_5e1b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E1F: case 0x5E2D: case 0x5E31: case 0x5E39: case 0x5E4C: case 0x5E4D:
    case 0x5E50: case 0x5E5B: case 0x5E5D: case 0x5E61: case 0x5E64: case 0x5E74:
    case 0x5E7A: case 0x5E7D: case 0x5E83:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E20:
        if (bank == 0x02) {
            if (!off[392]) return func_02_5e1b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E23: case 0x5E28: case 0x5E2B: case 0x5E3D: case 0x5E58: case 0x5E6B:
        if (bank == 0x01) {
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E24:
        switch (bank) {
        case 0x02:
            if (!off[392]) return func_02_5e1b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E27: case 0x5E2C:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[393]) return func_02_5e27(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E29: case 0x5E30:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[393]) return func_02_5e27(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E2A:
        switch (bank) {
        case 0x02:
            if (!off[393]) return func_02_5e27(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E2E:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[393]) return func_02_5e27(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E32:
        if (bank == 0x02) {
            if (!off[393]) return func_02_5e27(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E33: case 0x5E38: case 0x5E3B: case 0x5E3E: case 0x5E41: case 0x5E43:
    case 0x5E46: case 0x5E53:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[394]) return func_02_5e33(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E35: case 0x5E37: case 0x5E3A: case 0x5E40:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[394]) return func_02_5e33(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E36: case 0x5E71: case 0x5E84: case 0x5E87: case 0x5E8A: case 0x5E8E:
    case 0x5E90: case 0x5E95: case 0x5E99:
        switch (bank) {
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E3C:
        switch (bank) {
        case 0x02:
            if (!off[394]) return func_02_5e33(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E44: case 0x5E93: case 0x5E9E: case 0x5EA4:
        if (bank == 0x03) {
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E45: case 0x5E4B: case 0x5E51:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[394]) return func_02_5e33(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E49:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[394]) return func_02_5e33(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E4E:
        if (bank == 0x02) {
            if (!off[394]) return func_02_5e33(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E56:
        switch (bank) {
        case 0x02:
            if (!off[394]) return func_02_5e33(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E57: case 0x5E5E:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[395]) return func_02_5e57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E59:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[395]) return func_02_5e57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E5A:
        switch (bank) {
        case 0x02:
            if (!off[395]) return func_02_5e57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E5C:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[395]) return func_02_5e57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E60:
        switch (bank) {
        case 0x02:
            if (!off[395]) return func_02_5e57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[611]) return func_0f_5e60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E62:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[395]) return func_02_5e57(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[611]) return func_0f_5e60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E63:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[396]) return func_02_5e63(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E65:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[396]) return func_02_5e63(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[611]) return func_0f_5e60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E66: case 0x5E6E:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[396]) return func_02_5e63(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E67: case 0x5E6D: case 0x5E70:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[611]) return func_0f_5e60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E68:
        switch (bank) {
        case 0x02:
            if (!off[396]) return func_02_5e63(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E6A:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x02:
            if (!off[396]) return func_02_5e63(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        case 0x0F:
            if (!off[611]) return func_0f_5e60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 5);
        }
    case 0x5E6C:
        if (bank == 0x02) {
            if (!off[396]) return func_02_5e63(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E6F:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[396]) return func_02_5e63(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E72:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[396]) return func_02_5e63(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E73:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[611]) return func_0f_5e60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E76:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[611]) return func_0f_5e60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E78: case 0x5E8D: case 0x5E8F: case 0x5E98: case 0x5EA1:
        switch (bank) {
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E79:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[611]) return func_0f_5e60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E7B:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E7C:
        switch (bank) {
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[611]) return func_0f_5e60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5E7F: case 0x5E88:
        switch (bank) {
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E80: case 0x5E85:
        switch (bank) {
        case 0x01:
            if (!off[287]) return func_01_5dec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E82: case 0x5E86:
        if (bank == 0x02) {
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E8C: case 0x5E91:
        switch (bank) {
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E94: case 0x5E9D: case 0x5E9F: case 0x5EA3: case 0x5EA5: case 0x5EAC:
    case 0x5EB3: case 0x5EBF:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E96:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E97:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5E9A: case 0x5EA8: case 0x5EB0: case 0x5ED1:
        if (bank == 0x01) {
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5E9B:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5E9C: case 0x5EA0: case 0x5EA2: case 0x5EA6:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[457]) return func_03_5e15(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5EA7: case 0x5EB4: case 0x5EB6: case 0x5EBB:
        switch (bank) {
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5EAA: case 0x5EAF: case 0x5EB1: case 0x5EB9: case 0x5EC1:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5EAD: case 0x5EB5: case 0x5EC0: case 0x5EC4: case 0x5EC8: case 0x5ECB:
    case 0x5EDC: case 0x5EE5: case 0x5EEE: case 0x5EEF: case 0x5EF7: case 0x5EF8:
    case 0x5EFB: case 0x5EFE:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5EAE: case 0x5EB2: case 0x5EB7: case 0x5EDF:
        switch (bank) {
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5EB8: case 0x5EBC: case 0x5EC9: case 0x5ED0: case 0x5ED4: case 0x5ED6:
    case 0x5ED8: case 0x5EDB: case 0x5EE0: case 0x5EE9: case 0x5EEA: case 0x5EF4:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5EBA: case 0x5EBE: case 0x5EE6:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5EBD:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[385]) return func_02_5e73(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5EC2: case 0x5EC5: case 0x5EC6: case 0x5ECA: case 0x5ECE: case 0x5ECF:
    case 0x5ED2:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[403]) return func_02_5ec2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5EC7:
        if (bank == 0x02) {
            if (!off[403]) return func_02_5ec2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5ECC:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[403]) return func_02_5ec2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5ED3: case 0x5ED7: case 0x5EDA: case 0x5EDD: case 0x5EE1: case 0x5EE4:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[404]) return func_02_5ed3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5ED5:
        switch (bank) {
        case 0x02:
            if (!off[404]) return func_02_5ed3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5ED9:
        switch (bank) {
        case 0x02:
            if (!off[404]) return func_02_5ed3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5EDE: case 0x5EE2:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[404]) return func_02_5ed3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5EE3:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[404]) return func_02_5ed3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5EE7:
        if (bank == 0x02) {
            if (!off[404]) return func_02_5ed3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5EE8: case 0x5EF2: case 0x5EF3: case 0x5EF5: case 0x5EFC:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5EEB:
        switch (bank) {
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5EEC: case 0x5EF0: case 0x5EF6: case 0x5EFA:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5EED: case 0x5EFF:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5EF9:
        switch (bank) {
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5f(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x5F00: case 0x5F07: case 0x5F0D: case 0x5F11:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5F01: case 0x5F08:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F02: case 0x5F15:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F03: case 0x5F0B: case 0x5F17: case 0x5F22: case 0x5F25: case 0x5F2D:
        switch (bank) {
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F04: case 0x5F09: case 0x5F14: case 0x5F1B: case 0x5F20:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F05: case 0x5F06: case 0x5F0A: case 0x5F0E: case 0x5F12: case 0x5F16:
    case 0x5F18: case 0x5F1C: case 0x5F1E:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F0C: case 0x5F10:
        if (bank == 0x01) {
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5F0F: case 0x5F1F:
        if (bank == 0x02) {
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5F13: case 0x5F1A: case 0x5F28: case 0x5F2F: case 0x5F32: case 0x5F3A:
    case 0x5F40: case 0x5F41: case 0x5F44: case 0x5F4B: case 0x5F56: case 0x5F58:
    case 0x5F65: case 0x5F68: case 0x5F6C: case 0x5F6F: case 0x5F72: case 0x5F7E:
    case 0x5FE5: case 0x5FEF: case 0x5FF6:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5F19:
        switch (bank) {
        case 0x01:
            if (!off[288]) return func_01_5e94(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F1D: case 0x5F24: case 0x5F26: case 0x5F29: case 0x5F2A:
        switch (bank) {
        case 0x02:
            if (!off[405]) return func_02_5ee8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F21: case 0x5F27: case 0x5F2C: case 0x5F34: case 0x5F3F: case 0x5F43:
    case 0x5F45: case 0x5F46: case 0x5F47: case 0x5F49: case 0x5F4A: case 0x5F4D:
    case 0x5F4E: case 0x5F51: case 0x5F53: case 0x5F55: case 0x5F59: case 0x5F63:
    case 0x5F66: case 0x5F6A: case 0x5F6E: case 0x5F77: case 0x5F78: case 0x5F7A:
    case 0x5FF5: case 0x5FFA: case 0x5FFD:
        switch (bank) {
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F23: case 0x5F42: case 0x5F71: case 0x5FEC: case 0x5FF8:
        if (bank == 0x03) {
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5F2E: case 0x5F30: case 0x5F31: case 0x5F33: case 0x5F36: case 0x5F3B:
    case 0x5F3C: case 0x5F3D:
        switch (bank) {
        case 0x02:
            if (!off[400]) return func_02_5f2e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F37:
        switch (bank) {
        case 0x02:
            if (!off[400]) return func_02_5f2e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F38:
        switch (bank) {
        case 0x02:
            if (!off[400]) return func_02_5f2e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F39: case 0x5F3E:
        if (bank == 0x02) {
            if (!off[400]) return func_02_5f2e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5F4C:
        switch (bank) {
        case 0x01:
            if (!off[280]) return func_01_5f4c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F4F: case 0x5F52: case 0x5F57: case 0x5F5B: case 0x5F5C: case 0x5F5D:
    case 0x5F5F:
        switch (bank) {
        case 0x01:
            if (!off[280]) return func_01_5f4c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F50: case 0x5F5A:
        switch (bank) {
        case 0x01:
            if (!off[280]) return func_01_5f4c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F54: case 0x5F5E:
        if (bank == 0x01) {
            if (!off[280]) return func_01_5f4c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5F60: case 0x5F64: case 0x5F79: case 0x5F7C: case 0x5FE1: case 0x5FE7:
    case 0x5FF2: case 0x5FF9: case 0x5FFB: case 0x5FFE:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F62: case 0x5F67: case 0x5F6B: case 0x5F7D: case 0x5FE2:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F69: case 0x5F6D: case 0x5F70: case 0x5F73: case 0x5F74: case 0x5F76:
    case 0x5F7B: case 0x5F7F: case 0x5FE4: case 0x5FE8: case 0x5FEB: case 0x5FEE:
    case 0x5FF1: case 0x5FF7: case 0x5FFC: case 0x5FFF:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F80: case 0x5F85: case 0x5F88: case 0x5F9C: case 0x5FA8: case 0x5FAE:
    case 0x5FBC: case 0x5FC2: case 0x5FC5: case 0x5FD4:
        switch (bank) {
        case 0x02:
            if (!off[401]) return func_02_5f80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F81: case 0x5F83: case 0x5F8E: case 0x5F99: case 0x5FAA: case 0x5FAC:
    case 0x5FBE: case 0x5FC9: case 0x5FCA: case 0x5FCD: case 0x5FCE: case 0x5FD1:
    case 0x5FD7:
        switch (bank) {
        case 0x02:
            if (!off[401]) return func_02_5f80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F82: case 0x5F84: case 0x5F8D: case 0x5F8F: case 0x5F91: case 0x5F93:
    case 0x5F96: case 0x5F9F: case 0x5FA0: case 0x5FA3: case 0x5FAB: case 0x5FB1:
    case 0x5FB7: case 0x5FB8: case 0x5FBF: case 0x5FC0: case 0x5FC8: case 0x5FCB:
    case 0x5FD2: case 0x5FD6: case 0x5FD8: case 0x5FDA: case 0x5FDB: case 0x5FDE:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[401]) return func_02_5f80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F86: case 0x5F89: case 0x5F8C: case 0x5F92: case 0x5F95: case 0x5F97:
    case 0x5F98: case 0x5F9B: case 0x5F9D: case 0x5FA1: case 0x5FA2: case 0x5FA4:
    case 0x5FA5: case 0x5FA7: case 0x5FA9: case 0x5FAD: case 0x5FAF: case 0x5FB2:
    case 0x5FB5: case 0x5FB6: case 0x5FBA: case 0x5FBB: case 0x5FC1: case 0x5FC4:
    case 0x5FC6: case 0x5FCC: case 0x5FD0: case 0x5FD3: case 0x5FD5: case 0x5FDF:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[401]) return func_02_5f80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5F87: case 0x5F8A: case 0x5F94: case 0x5F9E: case 0x5FB3: case 0x5FBD:
    case 0x5FC3:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[401]) return func_02_5f80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5F8B:
        if (bank == 0x02) {
            if (!off[401]) return func_02_5f80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x5F90: case 0x5FB0: case 0x5FB4: case 0x5FB9: case 0x5FC7: case 0x5FD9:
    case 0x5FDC: case 0x5FDD:
        switch (bank) {
        case 0x02:
            if (!off[401]) return func_02_5f80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5F9A: case 0x5FA6: case 0x5FCF:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[401]) return func_02_5f80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5FE0:
        switch (bank) {
        case 0x02:
            if (!off[433]) return func_02_5fe0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5FE3: case 0x5FE9: case 0x5FF3:
        switch (bank) {
        case 0x02:
            if (!off[433]) return func_02_5fe0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5FE6:
        switch (bank) {
        case 0x02:
            if (!off[433]) return func_02_5fe0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x5FEA: case 0x5FF4:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[433]) return func_02_5fe0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x5FED:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[433]) return func_02_5fe0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x5FF0:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[433]) return func_02_5fe0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_60(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6000: case 0x6003: case 0x600D: case 0x6016:
        switch (bank) {
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6001: case 0x6004: case 0x600A: case 0x601A: case 0x601E: case 0x6022:
    case 0x6029: case 0x6032: case 0x6039: case 0x603F: case 0x6046: case 0x6047:
    case 0x604B: case 0x604D: case 0x6059: case 0x606D: case 0x6070: case 0x6074:
    case 0x6076: case 0x6079: case 0x6084: case 0x6088: case 0x6098: case 0x609B:
    case 0x60AA: case 0x60B5: case 0x60B7: case 0x60BB: case 0x60C6: case 0x60D1:
    case 0x60E5: case 0x60EB:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6002:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6005: case 0x6006:
        if (bank == 0x03) {
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6007: case 0x6008: case 0x6009: case 0x600C: case 0x600E: case 0x6010:
    case 0x6011: case 0x6013: case 0x6014:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[472]) return func_03_5ea7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x600B: case 0x6021: case 0x6067: case 0x606B: case 0x6081: case 0x6090:
    case 0x6094: case 0x60B9: case 0x60BE: case 0x60C8: case 0x60CB: case 0x60D2:
    case 0x60D8: case 0x60E1: case 0x60E3:
        if (bank == 0x01) {
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6012: case 0x6018: case 0x601D: case 0x6026: case 0x602C: case 0x6033:
    case 0x6036: case 0x603D: case 0x6040: case 0x6043: case 0x604E: case 0x6051:
    case 0x605F: case 0x6063: case 0x6065: case 0x6069: case 0x607A: case 0x607E:
    case 0x6089: case 0x608E: case 0x6096: case 0x609C: case 0x609E: case 0x60A7:
    case 0x60AB: case 0x60B3: case 0x60BD: case 0x60C1: case 0x60C4: case 0x60D4:
    case 0x60D9: case 0x60EF:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6017: case 0x601B: case 0x601C: case 0x601F: case 0x6024: case 0x6027:
    case 0x6028: case 0x6030: case 0x6031: case 0x6037: case 0x603B: case 0x603C:
    case 0x6041: case 0x6044: case 0x6048: case 0x6049: case 0x604C: case 0x604F:
    case 0x6050: case 0x6052: case 0x6053: case 0x6055: case 0x6056: case 0x605A:
    case 0x605B: case 0x605C: case 0x605E: case 0x6060: case 0x6062: case 0x6064:
    case 0x6066: case 0x6068: case 0x606A: case 0x606C: case 0x606F: case 0x6072:
    case 0x6075: case 0x6078: case 0x607B: case 0x6085: case 0x6087:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[455]) return func_03_6017(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6019: case 0x6073:
        if (bank == 0x03) {
            if (!off[455]) return func_03_6017(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6020: case 0x6023: case 0x6025: case 0x602A: case 0x602D: case 0x6035:
    case 0x603A: case 0x6045: case 0x606E: case 0x6071: case 0x6077: case 0x607C:
    case 0x607F: case 0x6082: case 0x6083:
        switch (bank) {
        case 0x03:
            if (!off[455]) return func_03_6017(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x602B: case 0x602E: case 0x6034: case 0x603E: case 0x6042: case 0x604A:
    case 0x6054: case 0x6057: case 0x6058: case 0x607D: case 0x6080: case 0x608A:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[455]) return func_03_6017(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x608B: case 0x608D: case 0x6097: case 0x609D: case 0x60A6: case 0x60AF:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[465]) return func_03_608b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x608C: case 0x6091: case 0x6095: case 0x6099: case 0x60A3: case 0x60AE:
        switch (bank) {
        case 0x03:
            if (!off[465]) return func_03_608b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x608F: case 0x6093: case 0x609A: case 0x609F: case 0x60A0: case 0x60A2:
    case 0x60A5: case 0x60A9: case 0x60AC: case 0x60AD:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[465]) return func_03_608b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x60A4: case 0x60A8:
        if (bank == 0x03) {
            if (!off[465]) return func_03_608b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x60B0: case 0x60B6: case 0x60BA: case 0x60BF: case 0x60C7: case 0x60CA:
    case 0x60CC: case 0x60D6: case 0x60DD:
        switch (bank) {
        case 0x03:
            if (!off[466]) return func_03_60b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x60B1: case 0x60B2: case 0x60B4: case 0x60B8: case 0x60C5: case 0x60C9:
    case 0x60CE: case 0x60D0: case 0x60D3: case 0x60D5: case 0x60D7: case 0x60DA:
    case 0x60DB:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[466]) return func_03_60b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x60BC: case 0x60CD: case 0x60DC:
        if (bank == 0x03) {
            if (!off[466]) return func_03_60b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x60C0: case 0x60C2: case 0x60C3: case 0x60CF:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[466]) return func_03_60b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x60DE: case 0x60E2: case 0x60E6: case 0x60E8:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[467]) return func_03_60de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x60DF: case 0x60EA: case 0x60F9: case 0x60FB:
        if (bank == 0x03) {
            if (!off[467]) return func_03_60de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x60E0: case 0x60E4: case 0x60ED: case 0x60F0: case 0x60F2: case 0x60F3:
    case 0x60F5: case 0x60F6: case 0x60F8: case 0x60FC: case 0x60FF:
        switch (bank) {
        case 0x03:
            if (!off[467]) return func_03_60de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x60E7: case 0x60F1: case 0x60FA:
        switch (bank) {
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[612]) return func_0f_60e7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x60E9: case 0x60EE:
        switch (bank) {
        case 0x01:
            if (!off[281]) return func_01_5f60(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[612]) return func_0f_60e7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x60EC:
        switch (bank) {
        case 0x03:
            if (!off[467]) return func_03_60de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[612]) return func_0f_60e7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x60F4: case 0x60FD:
        if (bank == 0x0F) {
            if (!off[612]) return func_0f_60e7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x60F7:
        switch (bank) {
        case 0x03:
            if (!off[467]) return func_03_60de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[612]) return func_0f_60e7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_61(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6100: case 0x6101: case 0x6102:
        switch (bank) {
        case 0x03:
            if (!off[467]) return func_03_60de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6103: case 0x610D: case 0x611E:
        if (bank == 0x03) {
            if (!off[468]) return func_03_6103(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6104: case 0x6105: case 0x6109: case 0x610B: case 0x6111: case 0x6115:
    case 0x6116: case 0x6118: case 0x611B: case 0x6120: case 0x6121:
        switch (bank) {
        case 0x03:
            if (!off[468]) return func_03_6103(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6107: case 0x610F: case 0x6112: case 0x6114: case 0x611F:
        switch (bank) {
        case 0x01:
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[468]) return func_03_6103(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x610A: case 0x611C: case 0x617C: case 0x6192: case 0x6194: case 0x61AA:
    case 0x61AC: case 0x61AF:
        if (bank == 0x01) {
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x610C: case 0x6122: case 0x6127: case 0x6137: case 0x613A: case 0x613C:
    case 0x6142: case 0x6144: case 0x614A: case 0x6154: case 0x6167: case 0x616C:
    case 0x617A: case 0x617F: case 0x6182: case 0x6184: case 0x6187: case 0x618A:
    case 0x618C: case 0x618F: case 0x6197: case 0x619A: case 0x619C: case 0x619F:
    case 0x61A2: case 0x61A4: case 0x61A7:
        switch (bank) {
        case 0x01:
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x610E: case 0x6110: case 0x6119: case 0x611D: case 0x6123: case 0x6129:
    case 0x612D: case 0x6135: case 0x6140: case 0x6146: case 0x6151: case 0x6158:
    case 0x615B: case 0x615D: case 0x6161: case 0x6169: case 0x616E: case 0x6176:
    case 0x6178: case 0x617D: case 0x6181: case 0x6185: case 0x6186: case 0x6188:
    case 0x618B: case 0x618E: case 0x6191: case 0x6193: case 0x6195: case 0x6196:
    case 0x6198: case 0x6199: case 0x619D: case 0x619E: case 0x61A0: case 0x61A1:
    case 0x61A3: case 0x61A6: case 0x61A9: case 0x61AB: case 0x61AD: case 0x61B1:
    case 0x61BF: case 0x61C2: case 0x61C7: case 0x61CA: case 0x61CE: case 0x61D0:
    case 0x61D1: case 0x61D4: case 0x61D9: case 0x61DA: case 0x61DD: case 0x61E2:
    case 0x61EB: case 0x61EE: case 0x61F5: case 0x61F8: case 0x61FB: case 0x61FD:
    case 0x61FE:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6117: case 0x611A:
        switch (bank) {
        case 0x01:
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[468]) return func_03_6103(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6124: case 0x612A: case 0x612C:
        switch (bank) {
        case 0x01:
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[469]) return func_03_6124(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6126: case 0x6128: case 0x612B: case 0x612E: case 0x6130: case 0x6131:
    case 0x6133: case 0x613B: case 0x613D:
        switch (bank) {
        case 0x03:
            if (!off[469]) return func_03_6124(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x612F: case 0x6132: case 0x6134:
        switch (bank) {
        case 0x01:
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[469]) return func_03_6124(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6136: case 0x6138: case 0x6139:
        if (bank == 0x03) {
            if (!off[469]) return func_03_6124(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x613E: case 0x6141: case 0x6143: case 0x6145: case 0x6155: case 0x6159:
    case 0x6160:
        if (bank == 0x03) {
            if (!off[470]) return func_03_613e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x613F: case 0x6147: case 0x614C: case 0x614F: case 0x615A: case 0x615C:
    case 0x615F: case 0x6162: case 0x6164:
        switch (bank) {
        case 0x01:
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[470]) return func_03_613e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6149: case 0x614B: case 0x614D: case 0x6150: case 0x6153: case 0x6156:
    case 0x615E: case 0x6163: case 0x6165:
        switch (bank) {
        case 0x03:
            if (!off[470]) return func_03_613e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6152: case 0x6157:
        switch (bank) {
        case 0x01:
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[470]) return func_03_613e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6166: case 0x6168: case 0x616B: case 0x6170: case 0x6175: case 0x617B:
        switch (bank) {
        case 0x03:
            if (!off[471]) return func_03_6166(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x616A: case 0x616F: case 0x6174:
        switch (bank) {
        case 0x01:
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[471]) return func_03_6166(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x616D: case 0x6179:
        if (bank == 0x03) {
            if (!off[471]) return func_03_6166(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6172: case 0x6177:
        switch (bank) {
        case 0x01:
            if (!off[275]) return func_01_6107(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[471]) return func_03_6166(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x61B0: case 0x61B2: case 0x61B5: case 0x61B8: case 0x61C1:
        switch (bank) {
        case 0x01:
            if (!off[276]) return func_01_61b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x61B3: case 0x61B6: case 0x61C3: case 0x61D3: case 0x61D7: case 0x61DC:
    case 0x61DF: case 0x61E6: case 0x61E8: case 0x61EC: case 0x61F1: case 0x61F7:
    case 0x61FA:
        switch (bank) {
        case 0x02:
            if (!off[434]) return func_02_61b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x61B4:
        if (bank == 0x01) {
            if (!off[276]) return func_01_61b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x61B7: case 0x61BE: case 0x61C4:
        switch (bank) {
        case 0x01:
            if (!off[276]) return func_01_61b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[434]) return func_02_61b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x61BA: case 0x61BC: case 0x61BD: case 0x61C0:
        switch (bank) {
        case 0x01:
            if (!off[276]) return func_01_61b0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[434]) return func_02_61b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x61BB: case 0x61D6: case 0x61E0: case 0x61EF: case 0x61F4:
        if (bank == 0x02) {
            if (!off[434]) return func_02_61b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x61C5: case 0x61D5: case 0x61DE: case 0x61ED:
        switch (bank) {
        case 0x01:
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x61C6: case 0x61C9: case 0x61CC: case 0x61D2: case 0x61D8: case 0x61DB:
    case 0x61E1: case 0x61E4: case 0x61F0: case 0x61F3: case 0x61FC:
        switch (bank) {
        case 0x01:
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[434]) return func_02_61b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x61CF: case 0x61EA: case 0x61FF:
        switch (bank) {
        case 0x01:
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[434]) return func_02_61b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x61E7: case 0x61F6: case 0x61F9:
        if (bank == 0x01) {
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_62(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6200:
        switch (bank) {
        case 0x02:
            if (!off[434]) return func_02_61b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6201: case 0x6204: case 0x620C: case 0x620F: case 0x6212: case 0x6213:
    case 0x6216: case 0x6219: case 0x6221: case 0x6227: case 0x6230: case 0x6233:
    case 0x6236: case 0x6237: case 0x623C: case 0x623F: case 0x6244: case 0x6246:
    case 0x624E: case 0x624F: case 0x6253: case 0x6257: case 0x625A: case 0x6266:
    case 0x6267: case 0x6289: case 0x6290:
        switch (bank) {
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6202: case 0x620B: case 0x6214: case 0x6217: case 0x621D: case 0x6226:
    case 0x6232: case 0x623D: case 0x6242: case 0x6248: case 0x624D: case 0x6250:
    case 0x6255: case 0x6258:
        switch (bank) {
        case 0x01:
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6205: case 0x620E: case 0x621A: case 0x6223: case 0x6229: case 0x622C:
    case 0x6235: case 0x6238: case 0x623B: case 0x6240: case 0x6249: case 0x624B:
    case 0x6252:
        switch (bank) {
        case 0x01:
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6207: case 0x6209: case 0x620D: case 0x6210: case 0x6215: case 0x6218:
    case 0x621C: case 0x621F: case 0x6228: case 0x622B: case 0x622E: case 0x6239:
    case 0x6247: case 0x624A: case 0x6251: case 0x6254: case 0x6263: case 0x6264:
    case 0x626D: case 0x6273: case 0x6277: case 0x627D: case 0x628B: case 0x628E:
    case 0x62A1: case 0x62AB: case 0x62C0: case 0x62C7: case 0x62CA: case 0x62D7:
    case 0x62DA: case 0x62DD: case 0x62E4: case 0x62E6: case 0x62F0: case 0x62F3:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6208: case 0x6220: case 0x625B:
        switch (bank) {
        case 0x01:
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x620A: case 0x621B: case 0x621E: case 0x6222: case 0x6224: case 0x6225:
    case 0x622D: case 0x6234: case 0x6241: case 0x6256: case 0x625D: case 0x626A:
        if (bank == 0x02) {
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6211: case 0x622F: case 0x6245: case 0x624C:
        if (bank == 0x01) {
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x625C:
        switch (bank) {
        case 0x01:
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x625E: case 0x6261: case 0x627B:
        switch (bank) {
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x625F: case 0x6265:
        switch (bank) {
        case 0x01:
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6262:
        switch (bank) {
        case 0x01:
            if (!off[278]) return func_01_61c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x6268: case 0x626C: case 0x626F: case 0x6280: case 0x6294: case 0x629A:
    case 0x62A3: case 0x62B9: case 0x62C2: case 0x62CF: case 0x62D6: case 0x62E0:
    case 0x62EB:
        if (bank == 0x03) {
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6269: case 0x6274: case 0x6278: case 0x6283: case 0x6284: case 0x6288:
    case 0x628F: case 0x6292: case 0x6297: case 0x62A8: case 0x62C8: case 0x62D0:
    case 0x62D2: case 0x62D9: case 0x62EE:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x626B: case 0x6271: case 0x6281: case 0x6286: case 0x628A: case 0x628D:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x626E: case 0x6272: case 0x6276: case 0x6282: case 0x6285:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6270: case 0x627A: case 0x628C: case 0x629C: case 0x62AD: case 0x62AF:
    case 0x62BF: case 0x62E9: case 0x62F1: case 0x62F7: case 0x62FC:
        switch (bank) {
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6275: case 0x627E:
        switch (bank) {
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6279:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[420]) return func_02_6201(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x627C: case 0x6298: case 0x62FD:
        if (bank == 0x01) {
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x627F: case 0x629E: case 0x62A4: case 0x62BA: case 0x62C3: case 0x62CB:
    case 0x62E7: case 0x62F8:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6287: case 0x62B0:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6291: case 0x6296: case 0x62D1:
        if (bank == 0x02) {
            if (!off[421]) return func_02_6291(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6293: case 0x629D: case 0x629F: case 0x62B1: case 0x62B3: case 0x62BD:
    case 0x62C9:
        switch (bank) {
        case 0x02:
            if (!off[421]) return func_02_6291(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6295: case 0x62AE: case 0x62B2: case 0x62B6: case 0x62BC: case 0x62BE:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[421]) return func_02_6291(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6299: case 0x62A6: case 0x62A9: case 0x62C4: case 0x62C6: case 0x62CE:
    case 0x62D4:
        switch (bank) {
        case 0x02:
            if (!off[421]) return func_02_6291(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x629B:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[421]) return func_02_6291(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x62A0: case 0x62A7: case 0x62AA: case 0x62D5:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[421]) return func_02_6291(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x62A2: case 0x62AC: case 0x62B5: case 0x62B8: case 0x62C1: case 0x62C5:
    case 0x62CD: case 0x62D8:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[421]) return func_02_6291(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x62A5: case 0x62BB: case 0x62CC: case 0x62DB:
        switch (bank) {
        case 0x02:
            if (!off[421]) return func_02_6291(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x62DC: case 0x62DF: case 0x62E3: case 0x62E8: case 0x62EC: case 0x62F5:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x62DE:
        if (bank == 0x02) {
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x62E1: case 0x62EA: case 0x62FA: case 0x62FF:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x62E2: case 0x62F6:
        switch (bank) {
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x62E5: case 0x62F2:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x62ED: case 0x62FB:
        switch (bank) {
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x62EF: case 0x62F4:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x62F9: case 0x62FE:
        switch (bank) {
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_63(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6300: case 0x6304: case 0x6314: case 0x631E: case 0x6327: case 0x6335:
    case 0x6352: case 0x6354: case 0x6366:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6301: case 0x6309: case 0x630B: case 0x632B: case 0x633A: case 0x633F:
    case 0x6350:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x6302: case 0x6308: case 0x630D: case 0x6313: case 0x6317: case 0x6322:
    case 0x633E: case 0x6341: case 0x6361: case 0x6367: case 0x6380: case 0x6387:
    case 0x6389: case 0x638C: case 0x6397: case 0x639E: case 0x63A3: case 0x63AC:
    case 0x63B2: case 0x63B5: case 0x63B8: case 0x63BB: case 0x63BD: case 0x63C2:
    case 0x63C3: case 0x63C6: case 0x63CB: case 0x63CE: case 0x63D1: case 0x63D5:
    case 0x63D7: case 0x63D9: case 0x63DC: case 0x63DF: case 0x63E3: case 0x63E5:
    case 0x63E7: case 0x63ED: case 0x63EE: case 0x63F3: case 0x63F4: case 0x63F6:
    case 0x63F8: case 0x63FA:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6303: case 0x6312: case 0x631A: case 0x6325: case 0x6337: case 0x6340:
    case 0x6343: case 0x634A: case 0x6353: case 0x6358: case 0x635F:
        switch (bank) {
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6305: case 0x6318: case 0x6323: case 0x6329: case 0x6334: case 0x6339:
    case 0x633D: case 0x6348: case 0x634D: case 0x634F: case 0x6356: case 0x636F:
    case 0x6371: case 0x6373: case 0x637A: case 0x637B: case 0x637F: case 0x6383:
    case 0x6392: case 0x6398: case 0x639D: case 0x63A6: case 0x63A8: case 0x63AF:
    case 0x63B1: case 0x63B7: case 0x63B9: case 0x63BA: case 0x63BC: case 0x63BE:
    case 0x63BF: case 0x63C7: case 0x63CA: case 0x63CD: case 0x63CF: case 0x63D0:
    case 0x63D3: case 0x63D4: case 0x63D8: case 0x63DA: case 0x63DB: case 0x63DD:
    case 0x63E0: case 0x63E1: case 0x63E2: case 0x63E4: case 0x63E6: case 0x63E9:
    case 0x63EA: case 0x63EF: case 0x63F0: case 0x63F2: case 0x63F7: case 0x63F9:
    case 0x63FD:
        switch (bank) {
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6306: case 0x6321: case 0x6324: case 0x632C: case 0x6330: case 0x633C:
    case 0x634E:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6307: case 0x631D: case 0x6320: case 0x632F: case 0x635C:
        switch (bank) {
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x630E: case 0x6316: case 0x6347: case 0x634B: case 0x6359: case 0x635D:
    case 0x6360: case 0x6362:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x630F: case 0x6315: case 0x6328: case 0x6333: case 0x6336: case 0x633B:
    case 0x6346:
        switch (bank) {
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6310: case 0x632D: case 0x6331: case 0x6375: case 0x6377: case 0x6378:
    case 0x6386: case 0x6393: case 0x63AD: case 0x63B3: case 0x63B4: case 0x63C1:
    case 0x63C4: case 0x63C5: case 0x63CC: case 0x63D6: case 0x63DE: case 0x63EC:
    case 0x63F5: case 0x63FB:
        if (bank == 0x03) {
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6311: case 0x6319:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x02:
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x631C: case 0x631F: case 0x632E: case 0x6332: case 0x6344: case 0x635B:
    case 0x635E: case 0x6374: case 0x6376: case 0x6379:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6338: case 0x6349: case 0x634C: case 0x6357: case 0x636E: case 0x6370:
    case 0x6372:
        if (bank == 0x01) {
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6342: case 0x6345: case 0x636D:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6355:
        if (bank == 0x02) {
            if (!off[422]) return func_02_62dc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6363: case 0x6365:
        if (bank == 0x02) {
            if (!off[423]) return func_02_6363(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6364: case 0x6369:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x02:
            if (!off[423]) return func_02_6363(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x6368: case 0x636A:
        switch (bank) {
        case 0x02:
            if (!off[423]) return func_02_6363(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x636B:
        switch (bank) {
        case 0x01:
            if (!off[266]) return func_01_6269(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x02:
            if (!off[423]) return func_02_6363(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x636C:
        switch (bank) {
        case 0x02:
            if (!off[423]) return func_02_6363(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x637C: case 0x637D:
        if (bank == 0x01) {
            if (!off[279]) return func_01_637c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x637E: case 0x6381: case 0x6385: case 0x6388: case 0x638D: case 0x638F:
    case 0x6390:
        switch (bank) {
        case 0x01:
            if (!off[279]) return func_01_637c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6384: case 0x638B: case 0x638E:
        switch (bank) {
        case 0x01:
            if (!off[279]) return func_01_637c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x638A:
        switch (bank) {
        case 0x01:
            if (!off[279]) return func_01_637c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6391: case 0x63A7: case 0x63A9: case 0x63AA:
        switch (bank) {
        case 0x01:
            if (!off[277]) return func_01_6391(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6394: case 0x63A1: case 0x63A4: case 0x63AE:
        if (bank == 0x01) {
            if (!off[277]) return func_01_6391(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6395: case 0x639B: case 0x639F: case 0x63A2: case 0x63AB:
        switch (bank) {
        case 0x01:
            if (!off[277]) return func_01_6391(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6396: case 0x6399: case 0x639C: case 0x63A5:
        switch (bank) {
        case 0x01:
            if (!off[277]) return func_01_6391(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x63FC:
        switch (bank) {
        case 0x02:
            if (!off[431]) return func_02_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[613]) return func_0f_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x63FE:
        switch (bank) {
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[613]) return func_0f_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x63FF:
        switch (bank) {
        case 0x02:
            if (!off[431]) return func_02_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_64(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6400: case 0x6405: case 0x6408: case 0x6410: case 0x6413: case 0x6417:
    case 0x641B: case 0x6421: case 0x6429: case 0x642F: case 0x6436: case 0x643C:
    case 0x6441: case 0x6445: case 0x6448: case 0x644A: case 0x644B: case 0x6453:
    case 0x645C: case 0x6461: case 0x6469: case 0x646D: case 0x6472: case 0x6477:
    case 0x647C: case 0x6487: case 0x64A2: case 0x64A6: case 0x64AC: case 0x64B2:
    case 0x64B6: case 0x64BD: case 0x64C3: case 0x64C5: case 0x64CA: case 0x64CD:
    case 0x64D5: case 0x64D8: case 0x64DA: case 0x64DD: case 0x64E4: case 0x64E9:
    case 0x64F7: case 0x64F9:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6401: case 0x6403: case 0x640F: case 0x6418:
        switch (bank) {
        case 0x02:
            if (!off[431]) return func_02_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        case 0x0F:
            if (!off[613]) return func_0f_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 4);
        }
    case 0x6402: case 0x6404: case 0x640A: case 0x640B: case 0x640E: case 0x6419:
    case 0x641D: case 0x641F: case 0x6423: case 0x6425: case 0x6427: case 0x642B:
    case 0x642C: case 0x642E: case 0x6434: case 0x6438: case 0x6439: case 0x643F:
    case 0x6442: case 0x6444: case 0x644E: case 0x6456: case 0x6458: case 0x645B:
    case 0x645F: case 0x6474: case 0x6479: case 0x647E: case 0x6481: case 0x6485:
    case 0x6489: case 0x6493: case 0x6497: case 0x6498: case 0x649B: case 0x649D:
    case 0x649E: case 0x64A4: case 0x64A7: case 0x64A9: case 0x64AA: case 0x64AD:
    case 0x64B0: case 0x64B3: case 0x64B7: case 0x64BA: case 0x64BB: case 0x64BC:
    case 0x64BF: case 0x64C0: case 0x64C1: case 0x64C4: case 0x64C7:
        switch (bank) {
        case 0x02:
            if (!off[431]) return func_02_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6406: case 0x6409: case 0x640C:
        switch (bank) {
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x0F:
            if (!off[613]) return func_0f_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6407: case 0x6411: case 0x6414: case 0x641A: case 0x6424: case 0x6428:
    case 0x6443: case 0x6447: case 0x6467: case 0x647A: case 0x6490: case 0x6499:
    case 0x64AB:
        switch (bank) {
        case 0x02:
            if (!off[431]) return func_02_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x640D: case 0x6416: case 0x641C: case 0x6420: case 0x6426: case 0x6432:
    case 0x6433: case 0x6437: case 0x6440: case 0x6446: case 0x6450: case 0x645A:
    case 0x645D: case 0x6462: case 0x647B: case 0x648A: case 0x6491: case 0x6494:
    case 0x649A: case 0x64A0: case 0x64AF: case 0x64B4:
        switch (bank) {
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6412:
        switch (bank) {
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[613]) return func_0f_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6415:
        switch (bank) {
        case 0x02:
            if (!off[431]) return func_02_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[613]) return func_0f_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x641E: case 0x6430: case 0x643A: case 0x643D: case 0x6459: case 0x6476:
    case 0x649F: case 0x64A3:
        if (bank == 0x03) {
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6422: case 0x642A: case 0x642D: case 0x6431: case 0x6435: case 0x643B:
    case 0x6449: case 0x644C: case 0x644F: case 0x6452: case 0x6454: case 0x6455:
    case 0x6457: case 0x645E: case 0x6460: case 0x6464: case 0x6465: case 0x6468:
    case 0x646A: case 0x646B: case 0x646E: case 0x646F: case 0x6471: case 0x6473:
    case 0x6475: case 0x6478: case 0x647D: case 0x647F: case 0x6480: case 0x6483:
    case 0x6484: case 0x6486: case 0x6488: case 0x648B: case 0x648D: case 0x648E:
    case 0x6492: case 0x6496: case 0x649C: case 0x64A1: case 0x64A5: case 0x64A8:
    case 0x64AE: case 0x64B1:
        switch (bank) {
        case 0x02:
            if (!off[431]) return func_02_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[458]) return func_03_625c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x643E: case 0x644D: case 0x6451: case 0x6463: case 0x646C: case 0x6470:
    case 0x6482: case 0x648C: case 0x648F: case 0x6495: case 0x64B5: case 0x64B8:
    case 0x64BE:
        if (bank == 0x02) {
            if (!off[431]) return func_02_63fc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x64C6: case 0x64D3: case 0x64D6:
        switch (bank) {
        case 0x03:
            if (!off[459]) return func_03_64c6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x64C8: case 0x64CC:
        if (bank == 0x02) {
            if (!off[432]) return func_02_64c8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x64C9: case 0x64CB: case 0x64CE: case 0x64D1:
        switch (bank) {
        case 0x02:
            if (!off[432]) return func_02_64c8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[459]) return func_03_64c6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x64CF: case 0x64D0: case 0x64D2:
        switch (bank) {
        case 0x02:
            if (!off[432]) return func_02_64c8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x64D4: case 0x64E1: case 0x64E7: case 0x64EB:
        if (bank == 0x02) {
            if (!off[406]) return func_02_64d4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x64D7: case 0x64DC: case 0x64ED: case 0x64EF:
        switch (bank) {
        case 0x02:
            if (!off[406]) return func_02_64d4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x64D9: case 0x64DB:
        switch (bank) {
        case 0x02:
            if (!off[406]) return func_02_64d4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[459]) return func_03_64c6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x64DE:
        switch (bank) {
        case 0x02:
            if (!off[406]) return func_02_64d4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[461]) return func_03_64de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x64DF:
        switch (bank) {
        case 0x02:
            if (!off[406]) return func_02_64d4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[461]) return func_03_64de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x64E0: case 0x64E3: case 0x64E5: case 0x64E8: case 0x64EA: case 0x64F0:
        switch (bank) {
        case 0x02:
            if (!off[406]) return func_02_64d4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x64E2:
        switch (bank) {
        case 0x02:
            if (!off[406]) return func_02_64d4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x64E6: case 0x64EC: case 0x64EE: case 0x64F2: case 0x64F4: case 0x64FA:
    case 0x64FE:
        switch (bank) {
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x64F1: case 0x64FD:
        if (bank == 0x02) {
            if (!off[407]) return func_02_64f1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x64F3: case 0x64FB: case 0x64FF:
        switch (bank) {
        case 0x02:
            if (!off[407]) return func_02_64f1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x64F6: case 0x64F8: case 0x64FC:
        switch (bank) {
        case 0x02:
            if (!off[407]) return func_02_64f1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_65(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6500: case 0x6501: case 0x6504: case 0x6505: case 0x6508: case 0x650E:
    case 0x650F: case 0x6512: case 0x651C: case 0x6524:
        switch (bank) {
        case 0x02:
            if (!off[407]) return func_02_64f1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6502: case 0x6503: case 0x6509: case 0x650D: case 0x651F: case 0x6522:
    case 0x6529: case 0x652C: case 0x653C: case 0x653F: case 0x6540: case 0x654E:
    case 0x6551: case 0x6554: case 0x6560: case 0x6563: case 0x656A: case 0x656D:
    case 0x6574: case 0x657B: case 0x6580: case 0x6583: case 0x658D: case 0x658E:
    case 0x6591: case 0x6597: case 0x659E: case 0x65A6: case 0x65A9: case 0x65B1:
    case 0x65BC: case 0x65C8: case 0x65CD: case 0x65D1: case 0x65D3: case 0x65D5:
    case 0x65D9: case 0x65DC: case 0x65DF: case 0x65E2: case 0x65EB: case 0x65EF:
    case 0x65F4: case 0x65FC:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6506: case 0x650C: case 0x6513: case 0x6516: case 0x6519: case 0x651D:
    case 0x6520: case 0x6523:
        switch (bank) {
        case 0x02:
            if (!off[407]) return func_02_64f1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6507: case 0x6530: case 0x6533: case 0x6539: case 0x654F: case 0x6570:
    case 0x65BB: case 0x65C5: case 0x65CB: case 0x65D6:
        if (bank == 0x03) {
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x650B: case 0x651A: case 0x651E:
        switch (bank) {
        case 0x02:
            if (!off[407]) return func_02_64f1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6510: case 0x6514:
        if (bank == 0x02) {
            if (!off[407]) return func_02_64f1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6511: case 0x6515: case 0x6517: case 0x6518: case 0x651B: case 0x6521:
    case 0x6527: case 0x652F: case 0x6537: case 0x6549: case 0x654A: case 0x6552:
    case 0x6555: case 0x655A: case 0x6568: case 0x6571: case 0x657A: case 0x657F:
    case 0x6584: case 0x65A2: case 0x65A5: case 0x65A8: case 0x65B3: case 0x65C3:
    case 0x65C6: case 0x65CE:
        switch (bank) {
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6525: case 0x652A: case 0x652D: case 0x6536: case 0x653A: case 0x653B:
    case 0x653E: case 0x6541: case 0x6544: case 0x6545: case 0x6548: case 0x654C:
        switch (bank) {
        case 0x02:
            if (!off[408]) return func_02_6525(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6528: case 0x652B: case 0x652E: case 0x6531: case 0x6532: case 0x6535:
    case 0x6538: case 0x6542: case 0x6546: case 0x654B:
        switch (bank) {
        case 0x02:
            if (!off[408]) return func_02_6525(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6534: case 0x653D:
        if (bank == 0x02) {
            if (!off[408]) return func_02_6525(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x654D: case 0x6550: case 0x6556: case 0x6557: case 0x655B: case 0x655E:
    case 0x6564: case 0x6567: case 0x6569: case 0x656E: case 0x6572: case 0x6575:
    case 0x6577: case 0x657D:
        switch (bank) {
        case 0x02:
            if (!off[409]) return func_02_654d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6553: case 0x6558: case 0x655F: case 0x6561: case 0x6565: case 0x656B:
    case 0x656F: case 0x6573: case 0x6576: case 0x6579: case 0x657C:
        switch (bank) {
        case 0x02:
            if (!off[409]) return func_02_654d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6559: case 0x655C: case 0x6566:
        if (bank == 0x02) {
            if (!off[409]) return func_02_654d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x655D: case 0x6562: case 0x656C:
        switch (bank) {
        case 0x02:
            if (!off[409]) return func_02_654d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x657E: case 0x6587: case 0x658A: case 0x6592: case 0x6594: case 0x6598:
    case 0x659A: case 0x659B: case 0x659D: case 0x65A0: case 0x65A3:
        switch (bank) {
        case 0x02:
            if (!off[410]) return func_02_657e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6581: case 0x6588: case 0x6589: case 0x658C: case 0x6590: case 0x6593:
    case 0x6596: case 0x659C: case 0x659F:
        switch (bank) {
        case 0x02:
            if (!off[410]) return func_02_657e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6582: case 0x6585:
        if (bank == 0x02) {
            if (!off[410]) return func_02_657e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6586: case 0x658F: case 0x6595: case 0x6599: case 0x65A1:
        switch (bank) {
        case 0x02:
            if (!off[410]) return func_02_657e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x65A4: case 0x65B2: case 0x65B6:
        switch (bank) {
        case 0x02:
            if (!off[411]) return func_02_65a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x65A7: case 0x65AA: case 0x65AC: case 0x65AD: case 0x65B0: case 0x65B5:
        switch (bank) {
        case 0x02:
            if (!off[411]) return func_02_65a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x65AB: case 0x65AE: case 0x65AF:
        switch (bank) {
        case 0x02:
            if (!off[411]) return func_02_65a4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x65B7: case 0x65BD: case 0x65BF: case 0x65C1: case 0x65C9: case 0x65D0:
    case 0x65D8:
        switch (bank) {
        case 0x02:
            if (!off[430]) return func_02_65b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x65B9: case 0x65D2: case 0x65D4:
        switch (bank) {
        case 0x02:
            if (!off[430]) return func_02_65b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[460]) return func_03_64e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x65BA: case 0x65C4: case 0x65C7: case 0x65CA: case 0x65CC: case 0x65D7:
    case 0x65DA: case 0x65FE:
        switch (bank) {
        case 0x02:
            if (!off[430]) return func_02_65b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x65BE: case 0x65CF: case 0x65DD: case 0x65E7: case 0x65EA:
        if (bank == 0x02) {
            if (!off[430]) return func_02_65b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x65DB: case 0x65DE: case 0x65E1: case 0x65E4: case 0x65ED: case 0x65F3:
    case 0x65F7: case 0x65FA:
        switch (bank) {
        case 0x02:
            if (!off[430]) return func_02_65b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x65E0: case 0x65E3: case 0x65E5: case 0x65E6: case 0x65E8: case 0x65E9:
    case 0x65F2: case 0x65F5: case 0x65F8: case 0x65FF:
        switch (bank) {
        case 0x03:
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x65EC: case 0x65EE:
        if (bank == 0x03) {
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x65F0: case 0x65F6: case 0x65FB: case 0x65FD:
        switch (bank) {
        case 0x02:
            if (!off[430]) return func_02_65b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_66(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6601: case 0x6602: case 0x6604: case 0x6605: case 0x6607: case 0x6608:
    case 0x660E:
        switch (bank) {
        case 0x02:
            if (!off[430]) return func_02_65b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6603: case 0x6609: case 0x660C: case 0x6610: case 0x661A: case 0x661B:
    case 0x661D: case 0x661F: case 0x6624: case 0x6628: case 0x662D: case 0x663A:
    case 0x663D: case 0x663F: case 0x6643: case 0x6644: case 0x6646: case 0x664F:
    case 0x6652: case 0x6658: case 0x6659: case 0x665C: case 0x6661: case 0x6663:
    case 0x6665: case 0x6668: case 0x666B: case 0x6670: case 0x6675: case 0x6678:
    case 0x667F: case 0x6682: case 0x6684: case 0x6686: case 0x6688: case 0x6689:
    case 0x668A: case 0x668B: case 0x668C: case 0x668D: case 0x668F: case 0x6691:
    case 0x6693: case 0x6694: case 0x6697: case 0x6699: case 0x669C: case 0x66A3:
    case 0x66A4: case 0x66A9: case 0x66AB: case 0x66AF: case 0x66B2: case 0x66B4:
    case 0x66BA: case 0x66C8: case 0x66CF: case 0x66D1: case 0x66D2: case 0x66E0:
    case 0x66E1: case 0x66E3: case 0x66E4: case 0x66E6: case 0x66EA: case 0x66EE:
    case 0x66EF: case 0x66F1: case 0x66F3: case 0x66F4: case 0x66F7: case 0x66FA:
    case 0x66FC: case 0x66FF:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6606:
        switch (bank) {
        case 0x02:
            if (!off[430]) return func_02_65b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x660A: case 0x660D: case 0x6611:
        if (bank == 0x03) {
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x660B:
        switch (bank) {
        case 0x02:
            if (!off[430]) return func_02_65b7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x660F:
        switch (bank) {
        case 0x02:
            if (!off[424]) return func_02_660f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x03:
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6612: case 0x6613:
        switch (bank) {
        case 0x02:
            if (!off[424]) return func_02_660f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x03:
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 3);
        }
    case 0x6614: case 0x6617: case 0x6619: case 0x661C: case 0x661E: case 0x6620:
    case 0x6621: case 0x6623: case 0x6626: case 0x662A: case 0x662E: case 0x662F:
    case 0x6630: case 0x6632: case 0x6633: case 0x6635: case 0x6637: case 0x6639:
    case 0x663C: case 0x663E: case 0x6640: case 0x6642: case 0x6647: case 0x6649:
    case 0x664B: case 0x664D: case 0x664E: case 0x6650: case 0x6651: case 0x6654:
    case 0x6655: case 0x6656: case 0x6657: case 0x665A: case 0x665B: case 0x665E:
    case 0x665F: case 0x6669: case 0x666A: case 0x666D: case 0x666E: case 0x6672:
    case 0x6674: case 0x6677: case 0x6679: case 0x667A: case 0x667B: case 0x667D:
    case 0x667E: case 0x6681:
        switch (bank) {
        case 0x02:
            if (!off[424]) return func_02_660f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6615: case 0x6616:
        switch (bank) {
        case 0x03:
            if (!off[452]) return func_03_65db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6618: case 0x6625: case 0x6627: case 0x6629: case 0x662C: case 0x6638:
    case 0x663B: case 0x6641: case 0x6645: case 0x6648: case 0x664C: case 0x6653:
    case 0x665D: case 0x6660: case 0x6662: case 0x6664: case 0x6666: case 0x6667:
    case 0x666C: case 0x666F: case 0x6673: case 0x6676: case 0x667C:
        if (bank == 0x02) {
            if (!off[424]) return func_02_660f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x668E:
        if (bank == 0x02) {
            if (!off[425]) return func_02_668e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6690: case 0x6692: case 0x6695:
        switch (bank) {
        case 0x02:
            if (!off[425]) return func_02_668e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6696: case 0x669A:
        switch (bank) {
        case 0x02:
            if (!off[426]) return func_02_6696(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6698: case 0x669D:
        if (bank == 0x02) {
            if (!off[426]) return func_02_6696(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x669E: case 0x66A0: case 0x66A5:
        switch (bank) {
        case 0x02:
            if (!off[427]) return func_02_669e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x66A2:
        if (bank == 0x02) {
            if (!off[427]) return func_02_669e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x66A6: case 0x66A8: case 0x66AD:
        switch (bank) {
        case 0x02:
            if (!off[428]) return func_02_66a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x66AA:
        if (bank == 0x02) {
            if (!off[428]) return func_02_66a6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x66AE: case 0x66B1: case 0x66BE: case 0x66C0: case 0x66C2:
        if (bank == 0x02) {
            if (!off[429]) return func_02_66ae(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x66B0: case 0x66B3: case 0x66B5: case 0x66B6: case 0x66B8: case 0x66B9:
    case 0x66BC: case 0x66BD: case 0x66BF: case 0x66C1: case 0x66C3: case 0x66C4:
    case 0x66C5: case 0x66C6: case 0x66C7: case 0x66CA:
        switch (bank) {
        case 0x02:
            if (!off[429]) return func_02_66ae(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x66CB: case 0x66CC: case 0x66CD: case 0x66CE: case 0x66D0: case 0x66D4:
    case 0x66D5: case 0x66D7: case 0x66D9:
        switch (bank) {
        case 0x02:
            if (!off[412]) return func_02_66cb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x66D3: case 0x66D6: case 0x66DA:
        if (bank == 0x02) {
            if (!off[412]) return func_02_66cb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x66DB: case 0x66DE: case 0x66DF: case 0x66E8: case 0x66EB: case 0x66ED:
    case 0x66F0: case 0x66F5:
        switch (bank) {
        case 0x02:
            if (!off[413]) return func_02_66db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x66E2: case 0x66E5: case 0x66F2:
        if (bank == 0x02) {
            if (!off[413]) return func_02_66db(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x66F6: case 0x66FB:
        if (bank == 0x02) {
            if (!off[414]) return func_02_66f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x66F8: case 0x66FE:
        switch (bank) {
        case 0x02:
            if (!off[414]) return func_02_66f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_67(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6700: case 0x6702: case 0x6705: case 0x6708: case 0x670A:
        switch (bank) {
        case 0x02:
            if (!off[414]) return func_02_66f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6701: case 0x6703: case 0x6706: case 0x6707: case 0x6709: case 0x670F:
    case 0x6710: case 0x6716: case 0x6719: case 0x671A: case 0x671C: case 0x671F:
    case 0x6723: case 0x6725: case 0x6728: case 0x6729: case 0x672B: case 0x672C:
    case 0x672E: case 0x6732: case 0x6733: case 0x673D: case 0x673E: case 0x6742:
    case 0x6743: case 0x6746: case 0x6747: case 0x674D: case 0x6751: case 0x6754:
    case 0x6755: case 0x675A: case 0x6761: case 0x676B: case 0x6772: case 0x6774:
    case 0x6775: case 0x6776: case 0x6777: case 0x6778: case 0x6779: case 0x677B:
    case 0x677C: case 0x677D: case 0x677E: case 0x677F: case 0x6780: case 0x6781:
    case 0x6782: case 0x6783: case 0x6785: case 0x6786: case 0x6788: case 0x678A:
    case 0x678C: case 0x678F: case 0x6790: case 0x6791: case 0x6792: case 0x6794:
    case 0x6795: case 0x6797: case 0x6799: case 0x679B: case 0x679C: case 0x679E:
    case 0x679F: case 0x67A0: case 0x67A1: case 0x67A2: case 0x67A4: case 0x67A5:
    case 0x67A6: case 0x67A8: case 0x67A9: case 0x67AB: case 0x67AD: case 0x67AF:
    case 0x67B0: case 0x67B1: case 0x67B2: case 0x67B3: case 0x67B4: case 0x67B6:
    case 0x67B7: case 0x67B8: case 0x67B9: case 0x67BA: case 0x67BB: case 0x67BC:
    case 0x67BD: case 0x67BE: case 0x67C0: case 0x67C1: case 0x67C3: case 0x67C5:
    case 0x67C7: case 0x67CA: case 0x67CB: case 0x67CC: case 0x67CD: case 0x67CF:
    case 0x67D0: case 0x67D2: case 0x67D4: case 0x67D6: case 0x67D9: case 0x67DB:
    case 0x67DD: case 0x67E0: case 0x67E1: case 0x67E3: case 0x67E4: case 0x67E6:
    case 0x67EA: case 0x67EC: case 0x67ED: case 0x67EF: case 0x67F2: case 0x67F3:
    case 0x67F4: case 0x67F5: case 0x67F6: case 0x67F7: case 0x67F8: case 0x67F9:
    case 0x67FB: case 0x67FC: case 0x67FE:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x670B: case 0x670C: case 0x670D: case 0x6712: case 0x6714:
        switch (bank) {
        case 0x02:
            if (!off[415]) return func_02_670b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x670E: case 0x6711: case 0x6713: case 0x6715: case 0x6717:
        if (bank == 0x02) {
            if (!off[415]) return func_02_670b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6718: case 0x6720: case 0x6724: case 0x6727: case 0x672D: case 0x6731:
    case 0x6734: case 0x6736: case 0x673F:
        if (bank == 0x02) {
            if (!off[416]) return func_02_6718(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x671B: case 0x671E: case 0x6721: case 0x6726: case 0x672A: case 0x672F:
    case 0x6730: case 0x6735: case 0x6737: case 0x6739: case 0x673A: case 0x673B:
    case 0x673C:
        switch (bank) {
        case 0x02:
            if (!off[416]) return func_02_6718(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6740: case 0x6741: case 0x6744: case 0x6745: case 0x6748: case 0x674A:
    case 0x674B: case 0x674F: case 0x6756: case 0x6757: case 0x6759: case 0x675C:
        switch (bank) {
        case 0x02:
            if (!off[417]) return func_02_6740(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x674E: case 0x6750: case 0x6752: case 0x6753: case 0x6758: case 0x675B:
        if (bank == 0x02) {
            if (!off[417]) return func_02_6740(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x675D: case 0x6762: case 0x676C: case 0x6771:
        if (bank == 0x02) {
            if (!off[418]) return func_02_675d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x675E: case 0x6760: case 0x6763: case 0x6764: case 0x6765: case 0x6766:
    case 0x6767: case 0x6769: case 0x676A: case 0x676D: case 0x676E: case 0x6770:
        switch (bank) {
        case 0x02:
            if (!off[418]) return func_02_675d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x67D5: case 0x67E2: case 0x67E5:
        if (bank == 0x0F) {
            if (!off[614]) return func_0f_67d5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x67D7: case 0x67DA: case 0x67DC: case 0x67DF: case 0x67E8: case 0x67EB:
    case 0x67EE: case 0x67F1:
        switch (bank) {
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[614]) return func_0f_67d5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_68(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6800: case 0x6802: case 0x6805: case 0x6806: case 0x6807: case 0x6808:
    case 0x680A: case 0x680B: case 0x680D: case 0x680F: case 0x6811: case 0x6812:
    case 0x6814: case 0x6815: case 0x6816: case 0x6817: case 0x6818: case 0x681A:
    case 0x681B: case 0x681C: case 0x681E: case 0x681F: case 0x6821: case 0x6823:
    case 0x6825: case 0x6826: case 0x6827: case 0x6828: case 0x6829: case 0x682A:
    case 0x682C: case 0x682D: case 0x682E: case 0x682F: case 0x6830: case 0x6832:
    case 0x6833: case 0x6836: case 0x6837: case 0x6843: case 0x6848: case 0x684D:
    case 0x6850: case 0x6851: case 0x6855: case 0x685A: case 0x685E: case 0x6860:
    case 0x6861: case 0x6862: case 0x6863: case 0x6864: case 0x6865: case 0x6867:
    case 0x6868: case 0x6869: case 0x686A: case 0x686B: case 0x686C: case 0x686D:
    case 0x686E: case 0x686F: case 0x6871: case 0x6872: case 0x6874: case 0x6876:
    case 0x6878: case 0x687B: case 0x687C: case 0x687D: case 0x687E: case 0x6880:
    case 0x6881: case 0x6882: case 0x6884: case 0x6886: case 0x6889: case 0x688C:
    case 0x688F: case 0x6892:
        if (bank == 0x06) {
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6831: case 0x6834: case 0x6839: case 0x683B: case 0x683D: case 0x6840:
    case 0x6841: case 0x6842: case 0x6845: case 0x6846: case 0x684A: case 0x684C:
    case 0x684F: case 0x6852: case 0x6853: case 0x6856: case 0x6857: case 0x6859:
    case 0x685C:
        switch (bank) {
        case 0x02:
            if (!off[419]) return func_02_6831(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[507]) return func_06_5110(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6835: case 0x6838: case 0x683A: case 0x683C: case 0x683E: case 0x6847:
    case 0x6849: case 0x684B: case 0x684E: case 0x6854: case 0x6858: case 0x685B:
    case 0x685D: case 0x685F:
        if (bank == 0x02) {
            if (!off[419]) return func_02_6831(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x68A3: case 0x68A4: case 0x68A6: case 0x68A9: case 0x68AC: case 0x68AF:
    case 0x68B0: case 0x68B2: case 0x68B5: case 0x68B8: case 0x68BB: case 0x68BC:
    case 0x68BE: case 0x68C1: case 0x68C4: case 0x68C7: case 0x68CA: case 0x68CB:
    case 0x68CD: case 0x68D0: case 0x68D3: case 0x68D6: case 0x68D9:
        if (bank == 0x06) {
            if (!off[510]) return func_06_68a3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_69(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6A64: case 0x6A66: case 0x6A68: case 0x6A6A: case 0x6A6B: case 0x6A6D:
    case 0x6A70: case 0x6A71: case 0x6A73: case 0x6A75: case 0x6A77: case 0x6A79:
    case 0x6A7B: case 0x6A7C: case 0x6A7F: case 0x6A81: case 0x6A83: case 0x6A84:
    case 0x6A86: case 0x6A87: case 0x6A89: case 0x6A8B: case 0x6A8C: case 0x6A8E:
    case 0x6A8F: case 0x6A90: case 0x6A92: case 0x6A93: case 0x6A95: case 0x6A96:
    case 0x6A98: case 0x6A9A: case 0x6A9C: case 0x6A9E: case 0x6AA0: case 0x6AA1:
    case 0x6AA3: case 0x6AA5: case 0x6AA6: case 0x6AA8: case 0x6AA9: case 0x6AAA:
    case 0x6AAC: case 0x6AAE: case 0x6AB0: case 0x6AB1: case 0x6AB3: case 0x6AB6:
        if (bank == 0x02) {
            if (!off[397]) return func_02_6a64(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6AB7: case 0x6AB9: case 0x6ABB: case 0x6ABC: case 0x6ABE: case 0x6ABF:
    case 0x6AC0: case 0x6AC2: case 0x6AC4: case 0x6AC5: case 0x6AC7: case 0x6AC9:
    case 0x6ACA: case 0x6ACC: case 0x6ACD: case 0x6ACF: case 0x6AD2: case 0x6AD4:
    case 0x6AD5: case 0x6AD7: case 0x6ADA:
        if (bank == 0x02) {
            if (!off[398]) return func_02_6ab7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6ADB: case 0x6ADD: case 0x6ADE: case 0x6AE0: case 0x6AE2: case 0x6AE4:
    case 0x6AE6: case 0x6AE8: case 0x6AE9: case 0x6AEA: case 0x6AEC: case 0x6AEF:
    case 0x6AF0: case 0x6AF2: case 0x6AF3: case 0x6AF5: case 0x6AF7: case 0x6AF9:
    case 0x6AFB: case 0x6AFD: case 0x6AFE:
        if (bank == 0x02) {
            if (!off[399]) return func_02_6adb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6b(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6B00: case 0x6B03:
        if (bank == 0x02) {
            if (!off[399]) return func_02_6adb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6B83: case 0x6B85: case 0x6B88: case 0x6B8A: case 0x6B8D: case 0x6B90:
    case 0x6B93: case 0x6B96: case 0x6B99: case 0x6B9C: case 0x6B9F:
        if (bank == 0x0F) {
            if (!off[615]) return func_0f_6b83(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6BB5: case 0x6BB6: case 0x6BB9: case 0x6BBA: case 0x6BBC: case 0x6BBD:
    case 0x6BBF: case 0x6BC1: case 0x6BC3: case 0x6BC5: case 0x6BC7: case 0x6BC9:
    case 0x6BCB: case 0x6BCC: case 0x6BCD:
        if (bank == 0x03) {
            if (!off[446]) return func_03_6bb5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6BCF: case 0x6BD1: case 0x6BD3: case 0x6BD5: case 0x6BD7: case 0x6BD9:
    case 0x6BDB: case 0x6BDD: case 0x6BDF: case 0x6BE1: case 0x6BE2: case 0x6BE4:
    case 0x6BE6: case 0x6BE8: case 0x6BEA: case 0x6BEC: case 0x6BEE: case 0x6BF0:
    case 0x6BF2: case 0x6BF4: case 0x6BF6: case 0x6BF8: case 0x6BFA: case 0x6BFC:
    case 0x6BFE:
        if (bank == 0x03) {
            if (!off[435]) return func_03_6bcf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6C00: case 0x6C03: case 0x6C04: case 0x6C06: case 0x6C09: case 0x6C0A:
    case 0x6C0D:
        if (bank == 0x03) {
            if (!off[435]) return func_03_6bcf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6C0E: case 0x6C11: case 0x6C12: case 0x6C14: case 0x6C17: case 0x6C19:
    case 0x6C1B: case 0x6C1D: case 0x6C1F: case 0x6C21: case 0x6C23: case 0x6C25:
    case 0x6C28: case 0x6C29: case 0x6C2C: case 0x6C2D: case 0x6C2F: case 0x6C31:
    case 0x6C34: case 0x6C36: case 0x6C39: case 0x6C3B: case 0x6C3D: case 0x6C3F:
    case 0x6C41: case 0x6C43: case 0x6C44: case 0x6C46: case 0x6C47: case 0x6C49:
    case 0x6C4B: case 0x6C4C: case 0x6C4E: case 0x6C50: case 0x6C51: case 0x6C54:
    case 0x6C55: case 0x6C56: case 0x6C58: case 0x6C5A: case 0x6C5C: case 0x6C5E:
    case 0x6C5F: case 0x6C61: case 0x6C63: case 0x6C65: case 0x6C68: case 0x6C69:
    case 0x6C6C: case 0x6C6D: case 0x6C6F: case 0x6C71: case 0x6C73:
        if (bank == 0x03) {
            if (!off[447]) return func_03_6c0e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6C7D: case 0x6C80: case 0x6C82: case 0x6C84: case 0x6C86: case 0x6C88:
    case 0x6C8C: case 0x6C8F: case 0x6C9B: case 0x6C9D: case 0x6CA1: case 0x6CA4:
    case 0x6CA7: case 0x6CAA: case 0x6CAB: case 0x6CB1:
        if (bank == 0x03) {
            if (!off[448]) return func_03_6c7d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6C8A: case 0x6C91: case 0x6C93: case 0x6C95: case 0x6C97: case 0x6C99:
    case 0x6C9F: case 0x6CA6: case 0x6CA9: case 0x6CAC: case 0x6CAE: case 0x6CAF:
        switch (bank) {
        case 0x03:
            if (!off[448]) return func_03_6c7d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[508]) return func_06_6c8a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6C8D: case 0x6C8E: case 0x6C90: case 0x6C9C: case 0x6CA2: case 0x6CA3:
    case 0x6CB2: case 0x6CB5: case 0x6CB8: case 0x6CBB: case 0x6CBE: case 0x6CD3:
    case 0x6CE5: case 0x6CEE:
        if (bank == 0x06) {
            if (!off[508]) return func_06_6c8a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6CB4: case 0x6CB6: case 0x6CB7: case 0x6CB9: case 0x6CBA: case 0x6CBC:
    case 0x6CBD:
        if (bank == 0x03) {
            if (!off[442]) return func_03_6cb4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6CBF: case 0x6CC2: case 0x6CC5: case 0x6CC8: case 0x6CCE: case 0x6CD2:
    case 0x6CD5: case 0x6CD7: case 0x6CD8:
        if (bank == 0x03) {
            if (!off[443]) return func_03_6cbf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6CC1: case 0x6CC4: case 0x6CC7: case 0x6CCA: case 0x6CCD: case 0x6CD0:
    case 0x6CD6:
        switch (bank) {
        case 0x03:
            if (!off[443]) return func_03_6cbf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[508]) return func_06_6c8a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6CD9: case 0x6CDC: case 0x6CDF: case 0x6CE2:
        switch (bank) {
        case 0x03:
            if (!off[444]) return func_03_6cd9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[508]) return func_06_6c8a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6CDE: case 0x6CE1:
        if (bank == 0x03) {
            if (!off[444]) return func_03_6cd9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6CE3: case 0x6CE4: case 0x6CE6: case 0x6CE7: case 0x6CE9: case 0x6CED:
    case 0x6CF1: case 0x6CF2: case 0x6CF4: case 0x6CF7:
        if (bank == 0x03) {
            if (!off[445]) return func_03_6ce3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6CE8: case 0x6CEA: case 0x6CEC: case 0x6CF0:
        switch (bank) {
        case 0x03:
            if (!off[445]) return func_03_6ce3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[508]) return func_06_6c8a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x6CF3: case 0x6CF8: case 0x6CFA: case 0x6CFC: case 0x6CFD: case 0x6CFE:
    case 0x6CFF:
        if (bank == 0x06) {
            if (!off[509]) return func_06_6cf3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6CF5: case 0x6CF6:
        switch (bank) {
        case 0x03:
            if (!off[445]) return func_03_6ce3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x06:
            if (!off[509]) return func_06_6cf3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6D01:
        if (bank == 0x06) {
            if (!off[509]) return func_06_6cf3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6D0F: case 0x6D12: case 0x6D14: case 0x6D16: case 0x6D18: case 0x6D1A:
    case 0x6D1C: case 0x6D1E: case 0x6D20: case 0x6D22: case 0x6D24: case 0x6D26:
    case 0x6D28: case 0x6D2A: case 0x6D2C: case 0x6D2E: case 0x6D30: case 0x6D32:
    case 0x6D34: case 0x6D36: case 0x6D38: case 0x6D39: case 0x6D3B:
        if (bank == 0x03) {
            if (!off[449]) return func_03_6d0f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6D8A: case 0x6D8C: case 0x6D8F: case 0x6D91: case 0x6D94: case 0x6D97:
    case 0x6D9A: case 0x6D9D: case 0x6DA0: case 0x6DA3: case 0x6DA6:
        if (bank == 0x0F) {
            if (!off[616]) return func_0f_6d8a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x6DBC: case 0x6DBF: case 0x6DC0: case 0x6DC2: case 0x6DC3: case 0x6DC5:
    case 0x6DC6: case 0x6DC7: case 0x6DC8: case 0x6DC9: case 0x6DCA:
        if (bank == 0x06) {
            if (!off[488]) return func_06_6dbc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6e(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x6E68: case 0x6E6A: case 0x6E6D: case 0x6E6F: case 0x6E72: case 0x6E75:
    case 0x6E78: case 0x6E7B: case 0x6E7E: case 0x6E81: case 0x6E84:
        if (bank == 0x0F) {
            if (!off[617]) return func_0f_6e68(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6f(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_70(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_71(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_72(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x7210: case 0x7213: case 0x7214: case 0x7215: case 0x7218: case 0x7219:
    case 0x721B: case 0x721D: case 0x721F: case 0x7221: case 0x7223: case 0x7226:
    case 0x7228: case 0x7229: case 0x722C: case 0x722F: case 0x7231: case 0x7232:
    case 0x7234: case 0x7236: case 0x7237: case 0x723A: case 0x723B: case 0x723C:
    case 0x723E: case 0x7240: case 0x7242: case 0x7244: case 0x7246: case 0x7248:
    case 0x724A: case 0x724C: case 0x724E: case 0x7250: case 0x7252: case 0x7254:
    case 0x7257: case 0x7259: case 0x725B: case 0x725C: case 0x725F: case 0x7261:
    case 0x7263: case 0x7265: case 0x7267: case 0x7269: case 0x726B: case 0x726C:
    case 0x726E: case 0x7271: case 0x7274: case 0x7277:
        if (bank == 0x01) {
            if (!off[355]) return func_01_7210(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_73(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x737D: case 0x737E: case 0x7381: case 0x7382: case 0x7385: case 0x7387:
    case 0x738A: case 0x738D: case 0x738F: case 0x7391: case 0x7393: case 0x7395:
    case 0x7397: case 0x739A: case 0x739C: case 0x739F: case 0x73A1: case 0x73A4:
    case 0x73A6: case 0x73A9:
        if (bank == 0x0F) {
            if (!off[512]) return func_0f_737d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x73AA: case 0x73AB: case 0x73AE: case 0x73AF: case 0x73B2: case 0x73B4:
    case 0x73B7: case 0x73BA: case 0x73BC: case 0x73BE: case 0x73C0: case 0x73C2:
    case 0x73C4: case 0x73C7: case 0x73C9: case 0x73CC: case 0x73CE: case 0x73D1:
    case 0x73D3: case 0x73D6:
        if (bank == 0x0F) {
            if (!off[558]) return func_0f_73aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x73D7: case 0x73D9: case 0x73DC: case 0x73DD: case 0x73E0: case 0x73E1:
    case 0x73E4: case 0x73E6: case 0x73E9: case 0x73EB: case 0x73EE: case 0x73F0:
    case 0x73F3: case 0x73F5: case 0x73F8:
        if (bank == 0x0F) {
            if (!off[559]) return func_0f_73d7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_74(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x7408: case 0x740A: case 0x740D: case 0x740E: case 0x7411: case 0x7412:
    case 0x7415: case 0x7417: case 0x741A: case 0x741C: case 0x741F: case 0x7421:
    case 0x7424:
        if (bank == 0x0F) {
            if (!off[560]) return func_0f_7408(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7426: case 0x7429:
        switch (bank) {
        case 0x01:
            if (!off[356]) return func_01_7426(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[560]) return func_0f_7408(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7428: case 0x742B: case 0x742D: case 0x7431: case 0x7432: case 0x7436:
    case 0x743B: case 0x743D: case 0x743F: case 0x7440: case 0x7442: case 0x7444:
    case 0x744A: case 0x744C: case 0x744D: case 0x744F: case 0x7451: case 0x7453:
    case 0x7455: case 0x7457: case 0x7458: case 0x745A: case 0x745C: case 0x745E:
    case 0x7461: case 0x7462: case 0x7464: case 0x7466: case 0x7467: case 0x7469:
    case 0x746B: case 0x746D: case 0x746F: case 0x7471: case 0x7477: case 0x747B:
    case 0x747F: case 0x7484: case 0x7486: case 0x7488: case 0x7489: case 0x748B:
    case 0x748D: case 0x7490: case 0x7492:
        if (bank == 0x01) {
            if (!off[356]) return func_01_7426(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x742A: case 0x7430: case 0x7433: case 0x743C: case 0x743E: case 0x7441:
    case 0x7443: case 0x744B:
        if (bank == 0x0F) {
            if (!off[561]) return func_0f_742a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x742C: case 0x742F: case 0x7434: case 0x7437: case 0x7439: case 0x7446:
    case 0x7448:
        switch (bank) {
        case 0x01:
            if (!off[356]) return func_01_7426(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[561]) return func_0f_742a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7473: case 0x7475: case 0x7479: case 0x747C: case 0x747D: case 0x7480:
    case 0x7482: case 0x748F:
        switch (bank) {
        case 0x01:
            if (!off[356]) return func_01_7426(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[562]) return func_0f_7473(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7478: case 0x7485: case 0x7487: case 0x748A: case 0x748C: case 0x7491:
    case 0x7494:
        if (bank == 0x0F) {
            if (!off[562]) return func_0f_7473(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7493: case 0x7495: case 0x7497: case 0x7499: case 0x749B: case 0x749D:
    case 0x749F: case 0x74A1: case 0x74A4: case 0x74A8: case 0x74B1: case 0x74B3:
    case 0x74B6: case 0x74B8: case 0x74BA: case 0x74BF: case 0x74C3: case 0x74C6:
    case 0x74C8: case 0x74CA: case 0x74CC: case 0x74CE: case 0x74D0: case 0x74D2:
    case 0x74D5: case 0x74D7: case 0x74DA: case 0x74DC: case 0x74E1: case 0x74E4:
    case 0x74E9: case 0x74EB:
        if (bank == 0x01) {
            if (!off[321]) return func_01_7493(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x74A0: case 0x74A2: case 0x74A5: case 0x74A9: case 0x74B2: case 0x74B4:
    case 0x74B7: case 0x74B9: case 0x74BE:
        if (bank == 0x0F) {
            if (!off[563]) return func_0f_74a0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x74A6: case 0x74AA: case 0x74AD: case 0x74AF: case 0x74BC: case 0x74C1:
        switch (bank) {
        case 0x01:
            if (!off[321]) return func_01_7493(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[563]) return func_0f_74a0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x74D9: case 0x74DB: case 0x74DE: case 0x74E2: case 0x74E3: case 0x74E8:
    case 0x74EA: case 0x74F3: case 0x74F5: case 0x74FD: case 0x74FF:
        if (bank == 0x0F) {
            if (!off[564]) return func_0f_74d9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x74DF: case 0x74E6:
        switch (bank) {
        case 0x01:
            if (!off[321]) return func_01_7493(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[564]) return func_0f_74d9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x74EC: case 0x74EE: case 0x74F0: case 0x74F8: case 0x74FA:
        switch (bank) {
        case 0x01:
            if (!off[322]) return func_01_74ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[564]) return func_0f_74d9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x74F2: case 0x74F4: case 0x74F6: case 0x74FC: case 0x74FE:
        if (bank == 0x01) {
            if (!off[322]) return func_01_74ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_75(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x7500: case 0x7505: case 0x7507: case 0x750A: case 0x750C: case 0x7511:
    case 0x7514: case 0x7519: case 0x751B: case 0x751D:
        if (bank == 0x01) {
            if (!off[322]) return func_01_74ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7502:
        switch (bank) {
        case 0x01:
            if (!off[322]) return func_01_74ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[564]) return func_0f_74d9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x750D: case 0x7512: case 0x7513: case 0x7517: case 0x751A: case 0x751C:
    case 0x7524: case 0x752B: case 0x752E:
        if (bank == 0x0F) {
            if (!off[565]) return func_0f_750d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x750F: case 0x7516: case 0x751F: case 0x7521:
        switch (bank) {
        case 0x01:
            if (!off[322]) return func_01_74ec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[565]) return func_0f_750d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7523: case 0x752C: case 0x752F: case 0x7532: case 0x7535: case 0x7538:
    case 0x753A: case 0x753D: case 0x7546: case 0x7549: case 0x754C: case 0x754F:
    case 0x755D: case 0x7560: case 0x7563: case 0x7566: case 0x7569: case 0x756C:
    case 0x7573: case 0x7577: case 0x757F: case 0x7584: case 0x7587: case 0x7589:
    case 0x758F: case 0x7592: case 0x7595: case 0x759B: case 0x75A4: case 0x75AD:
    case 0x75B0: case 0x75B3: case 0x75BC: case 0x75BF: case 0x75C2: case 0x75C8:
    case 0x75CD: case 0x75D0: case 0x75D5: case 0x75DA: case 0x75DF: case 0x75E5:
    case 0x75E8: case 0x75EA: case 0x75EC:
        if (bank == 0x01) {
            if (!off[323]) return func_01_7523(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7526: case 0x7529:
        switch (bank) {
        case 0x01:
            if (!off[323]) return func_01_7523(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[565]) return func_0f_750d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x753E: case 0x7544: case 0x7547: case 0x7548: case 0x754B: case 0x754D:
    case 0x7550: case 0x755C: case 0x755F:
        if (bank == 0x0F) {
            if (!off[566]) return func_0f_753e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7540: case 0x7543: case 0x7552: case 0x7555: case 0x7557: case 0x755A:
        switch (bank) {
        case 0x01:
            if (!off[323]) return func_01_7523(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[566]) return func_0f_753e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x756F: case 0x7571: case 0x7575: case 0x7579: case 0x757C: case 0x7581:
    case 0x758B: case 0x758D:
        switch (bank) {
        case 0x01:
            if (!off[323]) return func_01_7523(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[567]) return func_0f_756f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7574: case 0x7578: case 0x757E: case 0x7583: case 0x7586: case 0x7588:
    case 0x7590:
        if (bank == 0x0F) {
            if (!off[567]) return func_0f_756f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7598: case 0x759E: case 0x75A1: case 0x75A7: case 0x75AA: case 0x75B6:
    case 0x75B9:
        switch (bank) {
        case 0x01:
            if (!off[323]) return func_01_7523(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[568]) return func_0f_7598(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x759A: case 0x759D: case 0x75A2: case 0x75A5: case 0x75AC: case 0x75AF:
    case 0x75B1: case 0x75B4:
        if (bank == 0x0F) {
            if (!off[568]) return func_0f_7598(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x75C5: case 0x75CB: case 0x75D2: case 0x75D7: case 0x75DC: case 0x75E1:
    case 0x75E3:
        switch (bank) {
        case 0x01:
            if (!off[323]) return func_01_7523(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[569]) return func_0f_75c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x75C7: case 0x75CA: case 0x75CE: case 0x75CF: case 0x75D4: case 0x75D9:
    case 0x75DE: case 0x75E6:
        if (bank == 0x0F) {
            if (!off[569]) return func_0f_75c5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x75F2: case 0x75F4: case 0x75F7: case 0x75F8: case 0x75FB: case 0x75FC:
    case 0x75FF:
        if (bank == 0x0F) {
            if (!off[570]) return func_0f_75f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_76(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x7601: case 0x7604: case 0x7606: case 0x7609: case 0x760B: case 0x760E:
    case 0x7610: case 0x7613:
        if (bank == 0x0F) {
            if (!off[570]) return func_0f_75f2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7621: case 0x7623: case 0x7626: case 0x7627: case 0x762A: case 0x762B:
    case 0x762E: case 0x7630: case 0x7633: case 0x7635: case 0x7638: case 0x763A:
    case 0x763D: case 0x763F: case 0x7642:
        if (bank == 0x0F) {
            if (!off[571]) return func_0f_7621(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7654: case 0x7656: case 0x7659: case 0x765A: case 0x765D: case 0x765E:
    case 0x7661: case 0x7663: case 0x7666: case 0x7667: case 0x766A: case 0x766C:
    case 0x766F: case 0x7671: case 0x7674: case 0x7676: case 0x7679: case 0x767B:
    case 0x767E:
        if (bank == 0x0F) {
            if (!off[572]) return func_0f_7654(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7692: case 0x7694: case 0x7697: case 0x7698: case 0x769B: case 0x769C:
    case 0x769F: case 0x76A1: case 0x76A4: case 0x76A6: case 0x76A9: case 0x76AB:
    case 0x76AE: case 0x76B0: case 0x76B3:
        if (bank == 0x0F) {
            if (!off[573]) return func_0f_7692(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_77(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x77FF:
        if (bank == 0x01) {
            if (!off[289]) return func_01_77ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_78(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x7800: case 0x7803:
        if (bank == 0x01) {
            if (!off[289]) return func_01_77ff(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7804: case 0x7805: case 0x7808:
        if (bank == 0x01) {
            if (!off[290]) return func_01_7804(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7809: case 0x780A: case 0x780D:
        if (bank == 0x01) {
            if (!off[291]) return func_01_7809(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x780E: case 0x780F: case 0x7812:
        if (bank == 0x01) {
            if (!off[292]) return func_01_780e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7813: case 0x7815: case 0x7818:
        if (bank == 0x01) {
            if (!off[293]) return func_01_7813(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x781D: case 0x7821: case 0x7824: case 0x7826: case 0x7829:
        if (bank == 0x01) {
            if (!off[294]) return func_01_781d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x782A: case 0x782C: case 0x782F:
        if (bank == 0x01) {
            if (!off[295]) return func_01_782a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7830: case 0x7832: case 0x7835:
        if (bank == 0x01) {
            if (!off[296]) return func_01_7830(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x783A:
        if (bank == 0x01) {
            if (!off[297]) return func_01_783a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x783E: case 0x7841: case 0x7842: case 0x7844: case 0x7845: case 0x7847:
    case 0x784A: case 0x784B: case 0x784D: case 0x784E: case 0x7850: case 0x7853:
        if (bank == 0x01) {
            if (!off[298]) return func_01_783e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7862: case 0x7864: case 0x7867:
        if (bank == 0x01) {
            if (!off[299]) return func_01_7862(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7868: case 0x786A: case 0x786D: case 0x786F: case 0x7872: case 0x7874:
    case 0x7877:
        if (bank == 0x01) {
            if (!off[300]) return func_01_7868(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7878: case 0x787A: case 0x787D: case 0x787F: case 0x7882: case 0x7884:
    case 0x7887: case 0x7889: case 0x788C:
        if (bank == 0x01) {
            if (!off[301]) return func_01_7878(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x788D: case 0x788F: case 0x7892: case 0x7894: case 0x7897:
        if (bank == 0x01) {
            if (!off[302]) return func_01_788d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7898: case 0x789A: case 0x789D: case 0x789F: case 0x78A2:
        if (bank == 0x01) {
            if (!off[303]) return func_01_7898(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x78A3: case 0x78A5: case 0x78A8: case 0x78AA: case 0x78AD:
        if (bank == 0x01) {
            if (!off[304]) return func_01_78a3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x78AE: case 0x78AF: case 0x78B1: case 0x78B3: case 0x78B6: case 0x78B9:
        if (bank == 0x01) {
            if (!off[305]) return func_01_78ae(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x78BA: case 0x78BC: case 0x78BD: case 0x78BE: case 0x78C1: case 0x78C3:
    case 0x78C5: case 0x78C6: case 0x78C9: case 0x78CC:
        if (bank == 0x01) {
            if (!off[306]) return func_01_78ba(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x78CD: case 0x78CF: case 0x78D2:
        if (bank == 0x01) {
            if (!off[307]) return func_01_78cd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x78D3: case 0x78D4: case 0x78D7:
        if (bank == 0x01) {
            if (!off[308]) return func_01_78d3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x78D8: case 0x78DA: case 0x78DD: case 0x78E0: case 0x78E2: case 0x78E4:
    case 0x78E7: case 0x78EA:
        if (bank == 0x01) {
            if (!off[309]) return func_01_78d8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x78EB: case 0x78EC: case 0x78EF:
        if (bank == 0x01) {
            if (!off[310]) return func_01_78eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x78F0: case 0x78F2: case 0x78F5:
        if (bank == 0x01) {
            if (!off[311]) return func_01_78f0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x78F6: case 0x78F8: case 0x78FB: case 0x78FD:
        if (bank == 0x01) {
            if (!off[312]) return func_01_78f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_79(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x7900: case 0x7902: case 0x7905: case 0x7907: case 0x790A:
        if (bank == 0x01) {
            if (!off[312]) return func_01_78f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x790B: case 0x790D: case 0x7910: case 0x7912: case 0x7915: case 0x7917:
    case 0x791A: case 0x791C: case 0x791F:
        if (bank == 0x01) {
            if (!off[313]) return func_01_790b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7920: case 0x7922: case 0x7924: case 0x7928: case 0x792C:
        if (bank == 0x01) {
            if (!off[314]) return func_01_7920(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7926: case 0x792A: case 0x792E: case 0x7930: case 0x7933:
        switch (bank) {
        case 0x01:
            if (!off[314]) return func_01_7920(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[574]) return func_0f_7926(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7927: case 0x792B: case 0x7935:
        if (bank == 0x0F) {
            if (!off[574]) return func_0f_7926(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7938: case 0x793A: case 0x793D: case 0x793F: case 0x7942:
        switch (bank) {
        case 0x01:
            if (!off[315]) return func_01_7938(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[574]) return func_0f_7926(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7943: case 0x7948: case 0x794B: case 0x7950: case 0x7957: case 0x795A:
    case 0x795C: case 0x795F:
        if (bank == 0x0F) {
            if (!off[575]) return func_0f_7943(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7944: case 0x7947:
        switch (bank) {
        case 0x01:
            if (!off[315]) return func_01_7938(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[575]) return func_0f_7943(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7949: case 0x794C:
        if (bank == 0x01) {
            if (!off[315]) return func_01_7938(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x794D: case 0x7952:
        switch (bank) {
        case 0x01:
            if (!off[316]) return func_01_794d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[575]) return func_0f_7943(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x794F:
        if (bank == 0x01) {
            if (!off[316]) return func_01_794d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7954: case 0x7958: case 0x795B: case 0x795E: case 0x7961: case 0x7963:
    case 0x7966:
        if (bank == 0x01) {
            if (!off[317]) return func_01_7954(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7955:
        switch (bank) {
        case 0x01:
            if (!off[317]) return func_01_7954(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[575]) return func_0f_7943(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7967: case 0x7969: case 0x796E: case 0x7971: case 0x7974: case 0x7979:
    case 0x797B: case 0x797E: case 0x7980: case 0x7981: case 0x7985: case 0x7988:
    case 0x7989: case 0x798C:
        if (bank == 0x01) {
            if (!off[318]) return func_01_7967(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x796B: case 0x796C: case 0x7970: case 0x7975: case 0x7978: case 0x797A:
    case 0x797F: case 0x7984:
        switch (bank) {
        case 0x01:
            if (!off[318]) return func_01_7967(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[576]) return func_0f_796b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x796F: case 0x7973: case 0x797D: case 0x7982: case 0x7987:
        if (bank == 0x0F) {
            if (!off[576]) return func_0f_796b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x798D: case 0x798F: case 0x7991: case 0x7992: case 0x7994: case 0x7996:
    case 0x7999: case 0x799A: case 0x799D: case 0x79A0: case 0x79A5: case 0x79A7:
    case 0x79AA: case 0x79AC: case 0x79AD: case 0x79B1:
        if (bank == 0x01) {
            if (!off[319]) return func_01_798d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7997: case 0x799C: case 0x79A1: case 0x79A4: case 0x79A6: case 0x79AB:
    case 0x79B0:
        switch (bank) {
        case 0x01:
            if (!off[319]) return func_01_798d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[577]) return func_0f_7997(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x7998: case 0x799B: case 0x799F: case 0x79A9: case 0x79AE: case 0x79B3:
        if (bank == 0x0F) {
            if (!off[577]) return func_0f_7997(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x79B4: case 0x79B5: case 0x79B8:
        switch (bank) {
        case 0x01:
            if (!off[319]) return func_01_798d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[578]) return func_0f_79b4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x79B9: case 0x79BC: case 0x79BE: case 0x79C1: case 0x79C3: case 0x79C6:
    case 0x79C8: case 0x79CB: case 0x79CD: case 0x79D0:
        if (bank == 0x0F) {
            if (!off[578]) return func_0f_79b4(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x79D1: case 0x79D2: case 0x79D5: case 0x79D6: case 0x79D9: case 0x79DB:
    case 0x79DE: case 0x79E0: case 0x79E3: case 0x79E5: case 0x79E8: case 0x79ED:
        if (bank == 0x0F) {
            if (!off[579]) return func_0f_79d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x79E2: case 0x79E4: case 0x79E7:
        if (bank == 0x01) {
            if (!off[320]) return func_01_79e2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x79EA:
        switch (bank) {
        case 0x01:
            if (!off[320]) return func_01_79e2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        case 0x0F:
            if (!off[579]) return func_0f_79d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
        default:
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);
        }
    case 0x79EE: case 0x79EF: case 0x79F2: case 0x79F3: case 0x79F6: case 0x79F8:
    case 0x79FB: case 0x79FD:
        if (bank == 0x0F) {
            if (!off[580]) return func_0f_79ee(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x7A00: case 0x7A02: case 0x7A05: case 0x7A07: case 0x7A0A:
        if (bank == 0x0F) {
            if (!off[580]) return func_0f_79ee(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7A0B: case 0x7A0C: case 0x7A0F: case 0x7A10: case 0x7A13: case 0x7A15:
    case 0x7A18: case 0x7A1A: case 0x7A1D: case 0x7A1F: case 0x7A22: case 0x7A24:
    case 0x7A27:
        if (bank == 0x0F) {
            if (!off[581]) return func_0f_7a0b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x7A2D: case 0x7A2E: case 0x7A31: case 0x7A32: case 0x7A35: case 0x7A37:
    case 0x7A3A: case 0x7A3C: case 0x7A3F: case 0x7A41: case 0x7A44: case 0x7A46:
    case 0x7A49:
        if (bank == 0x0F) {
            if (!off[582]) return func_0f_7a2d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7b(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x7CFB: case 0x7CFE: case 0x7CFF:
        if (bank == 0x03) {
            if (!off[473]) return func_03_7cfb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x7D00: case 0x7D01: case 0x7D02: case 0x7D03: case 0x7D04: case 0x7D06:
    case 0x7D07: case 0x7D09: case 0x7D0B: case 0x7D0D: case 0x7D10:
        if (bank == 0x03) {
            if (!off[473]) return func_03_7cfb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7e(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7f(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_ff(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0xFF80: case 0xFF82: case 0xFF84: case 0xFF86: case 0xFF87: case 0xFF89:
        if (bank == 0x00) {
            if (!off[226]) return func_ff80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
