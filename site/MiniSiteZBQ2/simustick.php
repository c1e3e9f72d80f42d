<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Autocollants</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<h1>Choisissez un autocollant</h1>
<p>Cliquez sur un motif : il se place sur la carrosserie, derrière la roue gauche. Vous pourrez ensuite le déplacer, le redimensionner et changer sa couleur.</p>
<div class="catalogue two">
<a class="item" href="app:stick_flammes.bmp_" title="Flammes"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/flammes.bmp" width="140" height="49" alt=""></span><span>Flammes</span></a>
<a class="item" href="app:stick_damier.bmp_" title="Damier"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/damier.bmp" width="140" height="35" alt=""></span><span>Damier</span></a>
<a class="item" href="app:stick_eclair.bmp_" title="Éclair"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/eclair.bmp" width="140" height="42" alt=""></span><span>Éclair</span></a>
<a class="item" href="app:stick_bandes.bmp_" title="Bandes"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/bandes.bmp" width="140" height="28" alt=""></span><span>Bandes</span></a>
<a class="item" href="app:stick_vitesse.bmp_" title="Vitesse"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/vitesse.bmp" width="140" height="42" alt=""></span><span>Vitesse</span></a>
<a class="item" href="app:stick_tribal.bmp_" title="Tribal"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/tribal.bmp" width="140" height="49" alt=""></span><span>Tribal</span></a>
<a class="item" href="app:stick_etoiles.bmp_" title="Étoiles"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/etoiles.bmp" width="140" height="42" alt=""></span><span>Étoiles</span></a>
<a class="item" href="app:stick_numero.bmp_" title="Numéro"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/stickers/numero.bmp" width="52" height="52" alt=""></span><span>Numéro</span></a>
</div>

<div class="footer-links"><a class="link" href="index_ok.php">← Retour au menu</a></div>
</body>
</html>
