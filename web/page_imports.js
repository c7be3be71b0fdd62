// What the fleet module calls in the page (fleet_module.js gives them).
mergeInto(LibraryManager.library, {
    valdrek_decoder_open: function () {},
    valdrek_decoder_decode: function () {},
    valdrek_decoder_close: function () {},
    valdrek_encoder_open: function () {},
    valdrek_encoder_encode: function () {},
    valdrek_encoder_close: function () {},
});
